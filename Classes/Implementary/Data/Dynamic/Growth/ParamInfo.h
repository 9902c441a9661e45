#pragma once

#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Engine/Base/Ref.h"

class GrowthParam;

// One growth parameter, as it is handed to the callback that answers it.
class ParamInfo : public engine::Ref {
 public:
  static ParamInfo* Create(int id);
  bool Init(int id);
  // Nothing to reset: a parameter is its row and nothing more.
  void Reset() {}

  const GrowthParam& growth_param() const { return *growth_param_; }
  EGrowthParamId id() const;

 private:
  const GrowthParam* growth_param_ = nullptr;
};
