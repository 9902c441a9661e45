#pragma once

#include <vector>

// The rule of a label or a solution. It holds when any group does, and a group holds when all its entries do.
// An entry is a condition id followed by up to three ranges: game days, judge and second judge.
using ConditionEntry = std::vector<int>;
using ConditionGroup = std::vector<ConditionEntry>;
using ConditionRule = std::vector<ConditionGroup>;
