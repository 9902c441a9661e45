#pragma once

#include "Classes/Implementary/Data/Dynamic/Events/AchievementInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

enum class EAchievementType : int;

// The twelve achievements.
class AchievementList {
 public:
  bool Initialize();
  void Clear() { achievements_.Clear(); }
  void ReadAchievementInfo();
  void SaveAchievementInfo() const;

  AchievementInfo* achievement_info(EAchievementType type) const;
  // Returns whether the current step is complete.
  bool UpdateAchievementProgress(EAchievementType type, int amount);
  // Returns the value to pay, or 0.
  int GetAchievementReward(EAchievementType type);

 private:
  InfoMap<AchievementInfo> achievements_;
};
