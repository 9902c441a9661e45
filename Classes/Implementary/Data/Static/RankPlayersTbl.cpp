/*
 * Reads the habits of simulated opponents and forces their time spans into usable ranges.
 */
#include "Classes/Implementary/Data/Static/RankPlayersTbl.h"

#include <algorithm>

void RankPlayer::Read(RowReader& row) {
  name_ = row.Text("Name");
  ability_score_percent_ = row.Int("AbilityScorePercent");
  level_success_rate_ = row.Int("LevelSuccessRate");
  active_time_ = row.Int("ActiveTime");
  // An agent's clock could not advance through periods of no length.
  level_interval_time_ = std::max(row.Int("LevelIntervalTime"), 1);
  online_time_ = std::max(row.Int("OnlineTime"), 0);
  // Uses the online time corrected just above: 0 online needs at least 1 offline, while 30 online
  // may have 0.
  offline_time_ = std::max(row.Int("OfflineTime"), online_time_ > 0 ? 0 : 1);
}

RankPlayersTbl& RankPlayersTbl::SharedRankPlayersTbl() {
  static RankPlayersTbl table;
  return table;
}
