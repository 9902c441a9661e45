#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

// Each occurrence of a growth feature as "sum:value", the value being that of one parameter.
inline std::vector<std::string> Recorded(EGrowthFeatureId id, EGrowthParamId param) {
  const FeatureInfo& feature = *User().GetGrowthFeatureList().feature(id);
  std::vector<std::string> occurrences;
  for (int index = 0; index < feature.GetFeatureDataCount(); ++index) {
    const GrowthFeatureData& data = *feature.GetFeatureData(index);
    const GrowthParamData* value = data.GetParamData(param);
    occurrences.push_back(std::to_string(data.sum) + ":" + (value ? std::to_string(value->value) : "none"));
  }
  return occurrences;
}
