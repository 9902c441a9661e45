/*
 * Holds achievements whose steps are spread over two parallel lists, one with the threshold to
 * reach and one with the payout. Read fills both lists, and callers then pass the same step to
 * progress and reward. The reward type applies to the whole achievement, so its steps all pay in
 * the same kind.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/EAchievementRewardType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

class StaticRes;

// One achievement: a ladder of thresholds with a payout each.
class StaticAchievement : public engine::Ref, public RecordFactory<StaticAchievement> {
 public:
  explicit StaticAchievement(int id) : id_(id) {}

  // None of the five keys has a fallback, so a row must carry them all to be kept.
  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EStringId describe_id() const { return describe_id_; }
  // The load fills it.
  std::vector<int>& progresses() { return progresses_; }
  EAchievementRewardType reward_type() const { return reward_type_; }
  // Amounts, or shop item ids.
  std::vector<int>& reward_vlaues() { return reward_vlaues_; }

  // The number of steps is the number of thresholds, so the payout list should be as long. With
  // thresholds {10,50} and payouts {1,5}, step 1 asks for 50 and pays 5.
  int progress_size() const { return SizeOf(progresses_); }
  int progress(int step) const { return ItemAt(progresses_, step); }
  int reward(int step) const { return ItemAt(reward_vlaues_, step); }
  const StaticRes* GetIconRes() const;

  StaticAchievement& set_describe_id(EStringId value) {
    describe_id_ = value;
    return *this;
  }
  StaticAchievement& set_icon_res_id(EResId value) {
    icon_res_id_ = value;
    return *this;
  }
  StaticAchievement& set_reward_type(EAchievementRewardType value) {
    reward_type_ = value;
    return *this;
  }

 private:
  int id_;
  EStringId describe_id_{};
  EResId icon_res_id_{};
  std::vector<int> progresses_;
  EAchievementRewardType reward_type_{};
  std::vector<int> reward_vlaues_;
};

// The twelve achievements.
class StaticAchievementTbl : public StaticTable<StaticAchievement> {
 public:
  static StaticAchievementTbl& SharedStaticAchievementTbl();

  const StaticAchievement* static_achievement(int id) const { return Find(id); }
  const Rows& static_achievements() const { return rows(); }
};
