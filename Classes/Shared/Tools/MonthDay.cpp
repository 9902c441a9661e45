/*
 * Turns calendar dates into elapsed seconds: whole days since the date plus the seconds already
 * passed today. A date still to come gives a negative number.
 */
#include "Classes/Shared/Tools/MonthDay.h"

#include "Classes/Shared/Tools/Utils.h"

namespace {

// At 01:00, three days ago gives 3 * 86400 + 3600 = 262800.
int SecondsSinceMidnight(int days_ago) { return days_ago * Utils::kDaySeconds + Utils::GetTodayPassedTime(); }

}  // namespace

MonthDay::MonthDay() : MonthDay(Utils::getSystemTimeInfo().tm_mon + 1, Utils::getSystemTimeInfo().tm_mday) {}

bool MonthDay::IsOver(const MonthDay& other) const {
  return month > other.month || (month == other.month && day >= other.day);
}

int MonthDay::GetDistanceNowSecs() const {
  const std::tm now = Utils::getSystemTimeInfo();
  return SecondsSinceMidnight(now.tm_yday + 1 - Utils::day_of_year(now.tm_year + Utils::kTmBaseYear, month, day));
}

int MonthDay::GetDistanceMonthDaySecs(int today) const { return SecondsSinceMidnight(today - day); }
