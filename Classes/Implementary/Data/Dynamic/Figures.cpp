/*
 * Turns seconds into label text and measures how many days ago a week stamp was made.
 */
#include "Classes/Implementary/Data/Dynamic/Figures.h"

#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Shared/Tools/Utils.h"

std::string ClockText(float seconds) { return Utils::toStringForHourMinSecTime(seconds); }

std::string DurationText(float seconds) { return GameStringTbl::SharedGameStringTbl().time_str(seconds); }

int DaysSinceWeekStamp(std::string_view stamp) {
  const std::string today = Utils::getSystemYearDayForWeek();
  const int year = Utils::getYearFromDateForWeek(stamp);
  // From day 364 of a 365-day year to day 2 of the next: 365 + 2 - 364 = 3.
  return (Utils::getYearFromDateForWeek(today) - year) * Utils::getYearDays(year) +
         Utils::getDayFromDateForWeek(today) - Utils::getDayFromDateForWeek(stamp);
}
