#pragma once

// A player segment. Each sample has a run of them, whose meanings are the label table's own.
enum class EGrowthLabelID : int {
  kNone = 0,
  kFirstActivation = 1,
  kFirstRevenue = 5,
  kFirstReferral = 14,
  kLast = 16,
};
