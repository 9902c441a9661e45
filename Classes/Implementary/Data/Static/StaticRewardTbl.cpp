/*
 * Copies the cells of a reward row into a record, answers where a booster sits in its list, and
 * holds the one shared table, built on first use.
 */
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"

#include "Classes/Shared/Tools/Utils.h"

void StaticReward::Read(RowReader& row) {
  set_sub_type(row.Enum<ERewardType>("Type"));
  set_economy_id(row.Enum<EGameEconomyId>("EconomyID"));
  reward_props_ids() = row.List<int>("RewardPropIds");
  reward_props_num() = row.List<int>("RewardPropNum");
}

int StaticReward::reward_prop_index(int prop_id) const {
  return Utils::GetVectorElementIndex(reward_props_ids_, prop_id);
}

StaticRewardTbl& StaticRewardTbl::SharedStaticRewardTbl() {
  static StaticRewardTbl table;
  return table;
}
