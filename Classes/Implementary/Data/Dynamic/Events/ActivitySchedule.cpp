/*
 * Works out how far an event's start lies behind or ahead of the device's clock, in seconds or
 * days. The date text of the table row is read as a weekday for weekly rows and as a month and day
 * for the others, so the row's date type picks the path. Weekly rows may also share a rotation,
 * where the week number decides whose turn it is. Nothing is stored here, so the answers change as
 * the clock moves.
 */
#include "Classes/Implementary/Data/Dynamic/Events/ActivitySchedule.h"

#include <algorithm>
#include <optional>

#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Shared/Tools/MonthDay.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Classes/Shared/Tools/WeekDay.h"

namespace {

WeekDay WeeklyStart(const StaticActivity& activity) { return Utils::toWeekDay(activity.date().c_str()); }
MonthDay MonthlyStart(const StaticActivity& activity) { return Utils::toMonthDay(activity.date().c_str()); }

bool IsWeekly(const StaticActivity& activity) {
  return activity.is_data_type_every_week_day() || activity.is_data_type_year_week_num_day();
}

// The date can be set remotely, so it may be anything.
bool HasValidDate(const StaticActivity& activity) {
  // The day must be 1 to 31 for weekly rows too, since both public callers test this before they
  // look at the date type. The month matters only for a yearly date.
  const MonthDay start = MonthlyStart(activity);
  return start.day >= 1 && start.day <= 31 &&
         (!activity.is_data_type_year_month_day() || (start.month >= 1 && start.month <= 12));
}

// Week -1, the end of last year's last week, is nobody's turn.
bool HasTurn(const StaticActivity& activity, int week, bool count_closed) {
  // Slots count from 1 and weeks from 0: with 3 slots, week 7 gives 7 % 3 + 1 = 2, so slot 2 has
  // its turn. With no slots counted the week is used as it is, which also avoids a division by
  // zero.
  if (!activity.is_data_type_year_week_num_day()) return true;
  const int slots = StaticActivityTbl::SharedStaticActivityTbl().GetWeekNumDayActivityCount(&activity, count_closed);
  return week >= 0 && (slots > 0 ? week % slots : week) + 1 == SlotOf(activity);
}

std::optional<int> SecondsSinceWeeklyStart(const StaticActivity& activity, bool count_closed) {
  const WeekDay start = WeeklyStart(activity);
  const int today = Utils::getCurActualWeekDay();
  // A run that crosses into a new week keeps the turn of the week it began in; otherwise it would
  // lose its turn halfway through. In week 0 this gives -1, which HasTurn refuses.
  const int week_begun = Utils::week_num_of_year() - (start.IsStepWeek(activity.duration(), today) ? 1 : 0);
  if (!start.IsInWeek(activity.duration(), today) || !HasTurn(activity, week_begun, count_closed)) return {};
  return start.GetDistanceWeekDaySecs(activity.duration(), today);
}

}  // namespace

std::optional<int> SecondsSinceScheduledStart(const StaticActivity& activity, bool count_closed) {
  if (!HasValidDate(activity)) return {};
  if (IsWeekly(activity)) return SecondsSinceWeeklyStart(activity, count_closed);
  const MonthDay start = MonthlyStart(activity);
  const MonthDay today;
  // Only a start in the current month counts: with a start on the 20th, the 5th gives nothing
  // rather than the time since last month's start.
  if (activity.is_data_type_every_month_day() && start.day <= today.day)
    return start.GetDistanceMonthDaySecs(today.day);
  if (activity.is_data_type_year_month_day() && today.IsOver(start)) return start.GetDistanceNowSecs();
  return {};
}

int SecondsUntilYearlyStart(const StaticActivity& activity) {
  if (!activity.is_data_type_year_month_day() || !HasValidDate(activity)) return 0;
  const MonthDay start = MonthlyStart(activity);
  // The distance runs from the start to now, so it is negative before the date and the sign is
  // turned to give the time left.
  return MonthDay().IsOver(start) ? 0 : -start.GetDistanceNowSecs();
}

int DaysUntilNoticedStart(const StaticActivity& activity) {
  if (!HasValidDate(activity)) return 0;
  if (IsWeekly(activity)) {
    // A start on day 5 seen on day 3 gives 2; once the day has passed, the negative difference
    // becomes 0. The turn is that of the current week, because a start in a later week is not
    // announced.
    const int days = WeeklyStart(activity).day - Utils::getCurActualWeekDay();
    return HasTurn(activity, Utils::week_num_of_year(), false) ? std::max(days, 0) : 0;
  }
  const MonthDay start = MonthlyStart(activity);
  const MonthDay today;
  // Day numbers can only be subtracted within one month, so a yearly date in another month gives
  // 0, even when it is a few days away.
  const bool is_this_month =
      activity.is_data_type_every_month_day() || (activity.is_data_type_year_month_day() && start.month == today.month);
  return is_this_month ? std::max(start.day - today.day, 0) : 0;
}

int SlotOf(const StaticActivity& activity) { return Utils::getDateData1(activity.date().c_str()); }
