#pragma once

#include <source_location>
#include <vector>

#include "Classes/Implementary/Data/Static/ListCells.h"

// The rule of a label or a solution. It holds when any group does, and a group holds when all its entries do.
// An entry is a condition id followed by up to three ranges: game days, judge and second judge.
using ConditionEntry = std::vector<int>;
using ConditionGroup = std::vector<ConditionEntry>;
using ConditionRule = std::vector<ConditionGroup>;

// Entry `entry` of group `group`, both indexes asserted at once by the caller's place; an empty entry when either is
// outside.
inline const ConditionEntry& EntryAt(const ConditionRule& rule, int group, int entry,
                                     std::source_location where = std::source_location::current()) {
  const ConditionGroup& found = ItemOrNone(rule, group);
  const bool inside =
      engine::Verify(group >= 0 && group < SizeOf(rule) && entry >= 0 && entry < SizeOf(found), {}, where);
  return ItemOrNone(found, inside ? entry : -1);
}
