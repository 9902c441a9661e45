#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class StaticAchievement;

// A long-term achievement: a ladder of thresholds with one reward each.
class AchievementInfo : public engine::Ref {
 public:
  static AchievementInfo* Create(int id);
  bool Init(int id);

  const StaticAchievement& static_achievement() const { return *static_achievement_; }
  int cur_index() const { return cur_index_; }
  void set_cur_index(int index) { cur_index_ = index; }
  int cur_progress() const { return cur_progress_; }
  void set_cur_progress(int progress) { cur_progress_ = progress; }
  // The last step's reward was taken.
  bool is_cur_get_reward() const { return is_cur_get_reward_; }
  void set_is_cur_get_reward(bool taken) { is_cur_get_reward_ = taken; }

  // Returns IsCurComplete.
  bool UpdateProgress(int amount);
  bool IsCurComplete() const { return cur_progress_ >= GetThreshold(); }
  // Takes the step's reward, complete or not, and returns its value; 0 when none is left.
  int GetCurReward();
  int GetRewardValue() const;
  // Achievements show no icon of their own.
  int GetRewardIconId() const { return 0; }
  int GetLevelIconRes() const { return 0; }
  int GetPercent() const;
  std::string GetProgressStr() const;
  std::string GetDescribe() const;

 private:
  int GetLastIndex() const;
  int GetThreshold() const;
  std::string Format(int number) const;

  const StaticAchievement* static_achievement_ = nullptr;
  int cur_index_ = 0;
  int cur_progress_ = 0;
  bool is_cur_get_reward_ = false;
};
