#include "Classes/Implementary/Data/Dynamic/Growth/ParamList.h"

#include "Classes/Implementary/Data/Static/Growth/GrowthParamTbl.h"

void ParamList::Initialize() {
  params_.Fill(GrowthParamTbl::SharedGrowthParamTbl().growth_params(), "growth_param_ is null !");
  engine::Log("----c++-----ParamList::Initialize");
}

ParamInfo* ParamList::param_for_index(int index) const { return ItemAt(params_.all(), index); }
