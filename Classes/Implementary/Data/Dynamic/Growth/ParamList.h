#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/ParamInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

// Every growth parameter, in id order. A feature looks its parameters up here each time it collects an occurrence.
class ParamList {
 public:
  void Initialize();
  void Clear() { params_.Clear(); }

  ParamInfo* param(EGrowthParamId id) const { return params_.Find(static_cast<int>(id)); }
  ParamInfo* param_for_index(int index) const;

 private:
  InfoMap<ParamInfo> params_;
};
