#pragma once

// The event that a daily task counts.
enum class DayWorkLogicType : int {
  kNone = 0,
  kFood = 1,
  kObjective = 2,
  kKey = 3,
  kLevelPassed = 4,
  kReplayPassed = 5,
  kDish = 6,
};
