#pragma once

// What a strategy's active window, trigger or interval counts.
enum class EGrowthStrategyUnit : int {
  kTimes = 0,  // Runs of the solution for a window
  knothing = 1,
  kfor = 2,
  ka = 3,
  ktrigger = 4,
  kor = 5,
  kan = 6,
  kinterval.= 7,
  kDays = 8,
  kHours = 9,
  kSeconds = 10,
  kLevels = 11,
  kLogins = 12,
  kNoInterval = 13,  // Lets a solution switch its strategy's interval off.
};

using EGrowthStrategyActiveType = EGrowthStrategyUnit;
using EGrowthStrategyTriggerType = EGrowthStrategyUnit;
using EGrowthStrategyIntervalType = EGrowthStrategyUnit;

// Whether the unit is measured by the clock, not by a counter.
constexpr bool IsTimeUnit(EGrowthStrategyUnit unit) {
  return unit >= EGrowthStrategyUnit::kDays && unit <= EGrowthStrategyUnit::kSeconds;
}
