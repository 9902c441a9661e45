#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleInfo.h"

class SolutionInfo;
class StrategyInfo;

// The player's three segmentations. Their current labels decide which solution each strategy runs.
class SampleList : public OverridableList<SampleInfo> {
 public:
  SampleList() : OverridableList({EOnlineParamId::kGrowthSamples, ERecordId::kOnlineSamples, "SampleID"}) {}

  void Initialize();
  void Clear() { infos_.Clear(); }

  SampleInfo* sample(EGrowthSampleID id) const { return infos_.Find(ToInt(id)); }
  SampleInfo* GetActivationSample() const { return sample(EGrowthSampleID::kActivation); }
  SampleInfo* GetRevenueSample() const { return sample(EGrowthSampleID::kRevenue); }
  SampleInfo* GetReferralSample() const { return sample(EGrowthSampleID::kReferral); }
  SampleInfo* sample_for_index(int index) const { return ItemAt(infos_.all(), index); }
  int samples_size() const { return infos_.size(); }

  // Judges every sample again; true when any changed.
  bool CheckSamples();
  // The choice of the first sample, by priority, whose label lists the strategy, whether or not its rule holds.
  SolutionInfo* FindSampleSolution(const StrategyInfo* strategy) const;

  void ReadSamples();
  void SaveSamples() const;
};
