/*
 * Reads rank ranges with their rewards, finds the one that covers a rank and writes a range as
 * text.
 */
#include "Classes/Implementary/Data/Static/RankGroupTbl.h"

void RankGroup::Read(RowReader& row) {
  sub_type_ = row.Enum<ERankSubType>("Type");
  range_start_ = row.Int("RangeStart");
  range_end_ = row.Int("RangeEnd");
  reward_id_ = row.Int("RewardID");
}

std::string RankGroup::range_str() const {
  const std::string start = std::to_string(range_start_);
  // 4 to 10 gives "4-10", 3 to 3 gives "3", and 101 without an end gives ">101".
  if (range_end_ == kNoEnd) return ">" + start;
  return range_start_ == range_end_ ? start : start + "-" + std::to_string(range_end_);
}

RankGroupTbl& RankGroupTbl::SharedRankGroupTbl() {
  static RankGroupTbl table;
  return table;
}

const RankGroup* RankGroupTbl::FindRankGroup(ERankSubType type, std::int64_t rank) const {
  // Where ranges of one type overlap, the lowest id wins.
  return FindIf([&](const RankGroup& group) { return group.sub_type() == type && group.is_in_range(rank); });
}

void RankGroupTbl::GetRankGroups(ERankSubType type, std::vector<const RankGroup*>& out) const {
  Collect([&](const RankGroup& group) { return group.sub_type() == type; }, out);
}
