#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

// Everything that the growth system has recorded of the player, by feature. Most callers go through CollectFeature.
class FeatureList {
 public:
  void Initialize();
  void Clear();

  // Records, reports and saves one occurrence. An id without a row is ignored.
  void Collect(EGrowthFeatureId id, const FeatureInfo::ValueOf& valueOf, int sum = 0, bool pushGlobal = true);

  FeatureInfo* feature(EGrowthFeatureId id) const { return features_.Find(static_cast<int>(id)); }
  FeatureInfo* featrue_for_index(int index) const;
  int feature_size() const { return features_.size(); }

 private:
  void ReadFeatures();
  void SaveFeatures() const;

  InfoMap<FeatureInfo> features_;
};
