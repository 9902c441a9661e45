#pragma once

// What a strategy's active window, trigger or interval counts.
enum class EGrowthStrategyUnit : int {
  kTimes = 0,  // Runs of the solution for a window; nothing for a trigger or an interval.
  kDays = 1,
  kHours = 2,
  kSeconds = 3,
  kLevels = 4,
  kLogins = 5,
  kNoInterval = 6,  // Lets a solution switch its strategy's interval off.
};

using EGrowthStrategyActiveType = EGrowthStrategyUnit;
using EGrowthStrategyTriggerType = EGrowthStrategyUnit;
using EGrowthStrategyIntervalType = EGrowthStrategyUnit;

// Whether the unit is measured by the clock, not by a counter.
constexpr bool IsTimeUnit(EGrowthStrategyUnit unit) {
  return unit >= EGrowthStrategyUnit::kDays && unit <= EGrowthStrategyUnit::kSeconds;
}
