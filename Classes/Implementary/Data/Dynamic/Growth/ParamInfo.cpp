#include "Classes/Implementary/Data/Dynamic/Growth/ParamInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthParamTbl.h"

ParamInfo* ParamInfo::Create(int id) { return CreateInfo<ParamInfo>(id); }

bool ParamInfo::Init(int id) {
  growth_param_ = GrowthParamTbl::SharedGrowthParamTbl().growth_param(EGrowthParamId{id});
  return growth_param_ != nullptr;
}

EGrowthParamId ParamInfo::id() const { return growth_param_->cls_id(); }
