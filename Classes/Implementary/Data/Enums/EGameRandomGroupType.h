#pragma once

// A group of weighted choices; the groups are the random weight table's own.
enum class EGameRandomGroupType : int {
  kNone = 0,
  kRange = 1,  // Its entries also serve as plain random ranges.
  kChoice = 2,
  kGoods = 3,  // Reached through the goods that name them.
};
