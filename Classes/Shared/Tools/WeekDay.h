#pragma once

#include <cstdint>

// A weekday (1 Monday to 7 Sunday) in a numbered week. As the start of a weekly schedule it answers questions about
// a span of `span` seconds from that day; `today` is then the current weekday.
struct WeekDay {
  // Today.
  WeekDay();
  WeekDay(int week_number, int day_of_week) : week(week_number), day(day_of_week) {}

  // The span is taken up to whole days, and the day on which it ends counts as inside.
  bool IsInWeek(int64_t span, int today) const;
  // Whether the span runs into the next week.
  bool IsAcrossWeek(int64_t span) const;
  // Whether today lies before the start day of a span that runs into the next week.
  bool IsStepWeek(int64_t span, int today) const;
  // Seconds since the start day's midnight. Given the span, it also counts across the week's end.
  int GetDistanceWeekDaySecs(int today) const;
  int GetDistanceWeekDaySecs(int64_t span, int today) const;
  // Days until the start day.
  int GetLeftDays(int64_t span, int today) const;

  int week;
  int day;
};
