#pragma once

// What a condition measures of a feature's occurrences, and puts to its judge range.
enum class EGrowthConditionLogicType : int {
  kJustRight = 0,  // Nothing: always true for a solution, never for a label.
  kCountRatio = 1,
  kCount = 2,
  kContinuousCount = 3,
  kValueTotal = 4,
  kAnyValue = 5,
  kSum = 6,
  kSumCount = 7,  // Needs a second range, for the sums.
  kSumRatio = 8,  // Likewise.
  kDistinctValues = 9,
  kEveryNth = 10,
  kLastValue = 11,
};
