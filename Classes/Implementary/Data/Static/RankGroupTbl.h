#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/ERankSubType.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"
#include "Engine/Base/Ref.h"

// A range of ranks that share one reward.
class RankGroup : public engine::Ref, public RecordFactory<RankGroup> {
 public:
  // The end of a range that goes on for ever.
  static constexpr int kNoEnd = -1;

  explicit RankGroup(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  ERankSubType sub_type() const { return sub_type_; }
  int range_start() const { return range_start_; }
  // kNoEnd for none.
  int range_end() const { return range_end_; }
  int reward_id() const { return reward_id_; }

  bool is_in_range(std::int64_t rank) const {
    return rank >= range_start_ && (range_end_ == kNoEnd || rank <= range_end_);
  }
  std::string range_str() const;

 private:
  int id_;
  ERankSubType sub_type_{};
  int range_start_ = 0;
  int range_end_ = 0;
  int reward_id_ = 0;
};

// What each place on a leaderboard wins.
class RankGroupTbl : public StaticTable<RankGroup> {
 public:
  static RankGroupTbl& SharedRankGroupTbl();

  const RankGroup* rank_group(int id) const { return Find(id); }
  const Rows& rank_group_tbl() const { return rows(); }
  int rank_group_tbl_size() const { return size(); }
  const RankGroup* FindRankGroup(ERankSubType type, std::int64_t rank) const;
  // Appends to `out`, in ascending id order.
  void GetRankGroups(ERankSubType type, std::vector<const RankGroup*>& out) const;
};
