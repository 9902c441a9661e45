#pragma once

// A day of a month (both counted from 1): the start of a monthly or yearly schedule, or today.
struct MonthDay {
  // Today.
  MonthDay();
  MonthDay(int month_number, int day_of_month) : month(month_number), day(day_of_month) {}

  // Whether this day is on or after the other in the year.
  bool IsOver(const MonthDay& other) const;
  // Seconds since this date's midnight this year.
  int GetDistanceNowSecs() const;
  // Seconds since this day's midnight, if today is the given day of the same month.
  int GetDistanceMonthDaySecs(int today) const;

  int month;
  int day;
};
