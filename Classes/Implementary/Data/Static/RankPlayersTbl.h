#pragma once

#include <string>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"
#include "Engine/Base/Ref.h"

// The habits of one simulated opponent in the rank event. Times are in seconds.
class RankPlayer : public engine::Ref, public RecordFactory<RankPlayer> {
 public:
  explicit RankPlayer(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  // Its share of the full score of a level.
  int ability_score_percent() const { return ability_score_percent_; }
  // The percentage of its levels that score.
  int level_success_rate() const { return level_success_rate_; }
  int level_interval_time() const { return level_interval_time_; }
  // From the start of the event to its first time online.
  int active_time() const { return active_time_; }
  int online_time() const { return online_time_; }
  int offline_time() const { return offline_time_; }

 private:
  int id_;
  std::string name_;
  int ability_score_percent_ = 0;
  int level_success_rate_ = 0;
  int level_interval_time_ = 0;
  int active_time_ = 0;
  int online_time_ = 0;
  int offline_time_ = 0;
};

// The cast of the rank event. Their state is stored by position, so only ever add to its end.
class RankPlayersTbl : public StaticTable<RankPlayer> {
 public:
  static RankPlayersTbl& SharedRankPlayersTbl();

  const RankPlayer* rank_player(int id) const { return Find(id); }
  const Rows& rank_players_tbl() const { return rows(); }
  int rank_players_tbl_size() const { return size(); }
};
