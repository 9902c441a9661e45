#pragma once

// The kind of a timed event.
enum class EActivityType : int {
  kLevels = 0,
  kGoods = 1,
  kRank = 2,
  kSingleParty = 3,
  kBranchParty = 4,
  kMultipleParty = 5,
  kAny = 6,  // For queries only.
};
