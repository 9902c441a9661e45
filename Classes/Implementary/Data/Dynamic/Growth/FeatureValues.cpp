/*
 * Gathers a caller's answers and passes them to the player's feature list as a function from
 * parameter to value. The With methods change the object and return it, so calls can be chained.
 * For a parameter set repeatedly, the last call counts.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ParamInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

FeatureValues& FeatureValues::With(EGrowthParamId id, int value) {
  // The call operator returns the first match, so an older value for the same parameter has to go
  // or it would hide the new one.
  std::erase_if(values_, [id](const Value& old) { return old.first == id; });
  values_.emplace_back(id, value);
  return *this;
}

FeatureValues& FeatureValues::WithLastLevel() {
  const LevelList& levels = User().GetLevelList();
  return With(EGrowthParamId::kChapter, levels.last_play_chapter_id())
      .With(EGrowthParamId::kLevel, levels.last_play_level_id())
      .With(EGrowthParamId::kGrade, levels.GetLastLevelGrade2FeatureParamIndex());
}

FeatureValues& FeatureValues::WithRevenueLabel() {
  const SampleInfo* revenue = User().GetGrowthSampleList().GetRevenueSample();
  return With(EGrowthParamId::kRevenueLabel, revenue ? revenue->GetCurLabelFeatureParmIndex() : kUnknown);
}

int FeatureValues::operator()(ParamInfo* param) const {
  for (const auto& [id, value] : values_) {
    if (id == param->id()) return value;
  }
  return kUnknown;
}

void CollectFeature(EGrowthFeatureId id, const FeatureValues& values, int sum, bool push_global) {
  User().GetGrowthFeatureList().Collect(id, values, sum, push_global);
}
