/*
 * Fills an achievement from its row and finds the picture for its icon.
 */
#include "Classes/Implementary/Data/Static/StaticAchievementTbl.h"

#include "Classes/Implementary/Data/Static/StaticResTbl.h"

void StaticAchievement::Read(RowReader& row) {
  set_describe_id(row.Enum<EStringId>("DescribeID"));
  set_icon_res_id(row.Enum<EResId>("IconID"));
  progresses() = row.List<int>("Progress");
  set_reward_type(row.Enum<EAchievementRewardType>("RewardType"));
  reward_vlaues() = row.List<int>("RewardValue");
}

// Looks the id up on each call and keeps no pointer, so StaticResTbl must be loaded before this
// call, not before the achievements.
const StaticRes* StaticAchievement::GetIconRes() const {
  return StaticResTbl::SharedStaticResTbl().static_res(icon_res_id_);
}

StaticAchievementTbl& StaticAchievementTbl::SharedStaticAchievementTbl() {
  static StaticAchievementTbl table;
  return table;
}
