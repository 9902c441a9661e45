#pragma once

#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Engine/Base/Ref.h"

class FeatureInfo;
class GrowthCondition;

// Judges one condition against the player's recorded features. It has no state: each check looks at them anew.
class ConditionInfo : public engine::Ref {
 public:
  static ConditionInfo* Create(int id);
  bool Init(int id);
  // Nothing to reset: a condition keeps no state between checks.
  void Reset() {}

  const GrowthCondition& growth_condition() const { return *growth_condition_; }
  FeatureInfo* GetFeatureInfo() const;
  // Whether it measures nothing.
  bool JustRight() const;
  bool NeedJudge2() const;

  // Each form is false for a condition that needs the other.
  bool CheckCondition(const ValueRange& gameDays, const ValueRange& judge) const;
  bool CheckCondition(const ValueRange& gameDays, const ValueRange& judge, const ValueRange& judge2) const;

  // A falling range counts back from today: {3, -1} is today and the three game days before. {-1, -1} is all days,
  // {0, 0} is today, and any other rising range names game days as they are.
  static ValueRange GetRealGameDaysRange(ValueRange game_days);

 private:
  const GrowthCondition* growth_condition_ = nullptr;
};
