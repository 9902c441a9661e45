/*
 * Places today within a weekly span that may run past Sunday. The methods reckon with weekdays
 * alone, not week numbers: if the span crosses into the next week and today lies before the start
 * day, DayInSpan adds 7 to today.
 */
#include "Classes/Shared/Tools/WeekDay.h"

#include "Classes/Shared/Tools/Utils.h"

namespace {

constexpr int kDaySeconds = Utils::kDaySeconds;
constexpr int kWeekDays = 7;

// May lie beyond 7.
int64_t EndDay(const WeekDay& start, int64_t span) {
  return start.day + span / kDaySeconds + (span % kDaySeconds != 0 ? 1 : 0);
}

// Today, counted from the Monday of the week in which the span began.
int DayInSpan(const WeekDay& start, int64_t span, int today) {
  return start.IsStepWeek(span, today) ? today + kWeekDays : today;
}

}  // namespace

WeekDay::WeekDay() : WeekDay(Utils::week_num_of_year(), Utils::getCurActualWeekDay()) {}

bool WeekDay::IsInWeek(int64_t span, int today) const {
  const int counted = DayInSpan(*this, span, today);
  // A three-day span from Friday, 5, ends on day 8, so Monday counts as 8 and lies inside.
  return day <= counted && counted <= EndDay(*this, span);
}

bool WeekDay::IsAcrossWeek(int64_t span) const { return EndDay(*this, span) > kWeekDays; }

bool WeekDay::IsStepWeek(int64_t span, int today) const { return IsAcrossWeek(span) && today < day; }

int WeekDay::GetDistanceWeekDaySecs(int today) const {
  return (today - day) * kDaySeconds + Utils::GetTodayPassedTime();
}

int WeekDay::GetDistanceWeekDaySecs(int64_t span, int today) const {
  return GetDistanceWeekDaySecs(DayInSpan(*this, span, today));
}

// Gives 0 from the start day on.
int WeekDay::GetLeftDays(int64_t span, int today) const { return std::max(day - DayInSpan(*this, span, today), 0); }
