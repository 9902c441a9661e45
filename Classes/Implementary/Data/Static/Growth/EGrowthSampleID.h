#pragma once

// One of the three ways in which players are segmented.
enum class EGrowthSampleID : int {
  kNone = 0,
  kActivation = 1,
  kRevenue = 2,
  kReferral = 3,
};
