#pragma once

// How the start day of a timed event is read.
enum class EActivityDateType : int {
  kEveryWeekDay = 0,
  kYearWeekNumDay = 1,
  kEveryMonthDay = 2,
  kYearMonthDay = 3,
};
