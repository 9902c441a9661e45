#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"

class ParamInfo;

// The values with which a caller answers a feature's parameters; one that it leaves out reads as -1.
class FeatureValues {
 public:
  using Value = std::pair<EGrowthParamId, int>;

  static constexpr int kUnknown = -1;

  FeatureValues() = default;
  FeatureValues(std::initializer_list<Value> values) : values_(values) {}

  FeatureValues& With(EGrowthParamId id, int value);
  // Stores 0 for yes.
  FeatureValues& WithFlag(EGrowthParamId id, bool yes) { return With(id, yes ? 0 : 1); }
  // Chapter, level and grade of the level played last.
  FeatureValues& WithLastLevel();
  FeatureValues& WithRevenueLabel();

  int operator()(ParamInfo* param) const;

 private:
  std::vector<Value> values_;
};

// Records one occurrence in the player's features:
//   CollectFeature(EGrowthFeatureId::kCoinSpend, FeatureValues{{EGrowthParamId::kCoinSink, 1}}.WithLastLevel(), price);
void CollectFeature(EGrowthFeatureId id, const FeatureValues& values = {}, int sum = 0, bool push_global = true);
