#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"

class GrowthFeature;
class GrowthParam;

// The value of one parameter in one occurrence.
struct GrowthParamData {
  const GrowthParam* GetGrowthParam() const;
  // The value's name, or its number when the parameter's values have none.
  std::string GetParamValueStr() const;

  EGrowthParamId param_id{};
  int value = -1;
  // The parameter's row, looked up on first use. Rows live as long as the tables, which outlast the player's data.
  mutable const GrowthParam* growth_param = nullptr;
};

// One occurrence of a feature.
struct GrowthFeatureData {
  void AddParamData(EGrowthParamId id, int value) { params_data.push_back({id, value}); }
  const GrowthParamData* GetParamData(EGrowthParamId id) const;
  const GrowthParamData* GetParamDataForIndex(int index) const;
  int GetParamsDataSize() const { return static_cast<int>(params_data.size()); }
  void Clear() { params_data.clear(); }
  bool IsParamDataValue(EGrowthParamId id, int value) const;

  // "(day|login|sum|value|...)". The ids are not stored: the values follow the feature's list of parameters.
  std::string SaveParamData() const;
  bool ReadParamData(const std::string& text, const GrowthFeature& feature);
  // A line for each field, for the editor.
  std::string GetParamDataStr(const GrowthFeature& feature) const;

  int cur_game_days = 0;
  // Which login of that day.
  int day_times = 0;
  int sum = 0;
  std::vector<GrowthParamData> params_data;
};
