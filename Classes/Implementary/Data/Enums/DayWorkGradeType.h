#pragma once

// The step of the day that a daily task belongs to.
enum class DayWorkGradeType : int {
  kNone = 0,
  kFirst = 1,
  kSecond = 2,
  kThird = 3,
  kAllDone = 4,
};
