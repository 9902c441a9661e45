#pragma once

// When a label that has begun to hold becomes the player's.
enum class ELabelTriggerType : int {
  kMoment = 0,
  kAfter300Seconds = 1,
  kAfter3Hours = 2,
  kNextLogin = 3,
  kNextDay = 4,
};
