#pragma once

// What ends a level.
enum class ELevelLimitType : int {
  kNone = 0,
  kDuration = 1,
  kGuests = 2,
};
