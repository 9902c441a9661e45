/*
 * Makes and reads date stamps, measures the time between them and formats durations for display. A
 * stamp is a row of thirteen digits: four for the year, three for the day of the year counted from
 * 0, and two each for hour, minute and second. Moment holds these fields, filled from the clock or
 * from a stamp, and distances are differences between its running totals. The clock is read
 * through getSystemTimeInfo alone, so new stamps and weekdays follow local time. Duration texts
 * cut the seconds into parts and pad each with zeros.
 */
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <limits>
#include <numeric>

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Clock.h"

namespace {

constexpr int kMinute = Utils::kMinuteSeconds;
constexpr int kHour = Utils::kHourSeconds;
constexpr int kDay = Utils::kDaySeconds;

// The fields of a date stamp.
struct Moment {
  static Moment Now() {
    const std::tm now = Utils::getSystemTimeInfo();
    return {now.tm_year + Utils::kTmBaseYear, now.tm_yday, now.tm_hour, now.tm_min, now.tm_sec};
  }

  // Nothing is checked here: a field that the stamp is too short for reads as 0, so a stamp of
  // year and day alone means the midnight that starts that day.
  static Moment Of(std::string_view stamp) {
    return {Utils::getYearFromDate(stamp), Utils::getDayFromDate(stamp), Utils::getHourFromDate(stamp),
            Utils::getMinFromDate(stamp), Utils::getSecondFromDate(stamp)};
  }

  // Each counts from the start of year 0, and ignores the smaller fields. Distances are differences of these, so
  // that every year between two stamps counts with its own length and a stamp of a later year (a clock set back)
  // comes out negative; counting only the day fields would measure such a stamp as long past.
  int64_t days() const { return int64_t{365} * year + (year + 3) / 4 - (year + 99) / 100 + (year + 399) / 400 + day; }
  // Counts hour marks, not full hours: from 10:59 to 11:00 is a distance of 1.
  int64_t hours() const { return days() * 24 + hour; }
  int64_t minutes() const { return hours() * 60 + minute; }
  int64_t seconds() const { return minutes() * 60 + second; }

  // Now() and Of() fill the fields by position, so their order must stay. days() adds one day for
  // each leap year before this one, year 0 included: 491 for 2024 and 492 for 2025, which puts 366
  // days between their starts.
  int year;
  int day;
  int hour;
  int minute;
  int second;
};

// An empty stamp is two thousand years old, which is more seconds than an int holds.
int Narrow(int64_t value) {
  // The lower limit is the negated maximum, so a result can change its sign without overflow.
  return static_cast<int>(
      std::clamp<int64_t>(value, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

int Field(std::string_view stamp, size_t start, size_t width) {
  // substr throws when the start lies past the end, hence the test for short stamps.
  return start < stamp.size() ? Utils::toIntFromString(stamp.substr(start, width)) : 0;
}

// A negative value shows as zeros, and one with more digits than asked for is written in full.
std::string Padded(int value, int digits) { return fmt::format("{:0{}}", std::max(value, 0), digits); }

int WholeSeconds(float seconds) { return Narrow(static_cast<int64_t>(seconds)); }

// One step is enough, as less than a whole `size` has been taken off, plus at most one borrowed:
// even minute 0 - 59 - 1 comes back to 0.
void Borrow(int& field, int size, int& larger_field) {
  if (field >= 0) return;
  field += size;
  --larger_field;
}

std::string StampBefore(Moment at, int seconds) {
  // The days must go first: both lines divide by the length of the starting year, and the next one
  // changes `at.year`.
  at.day -= Utils::getDaysFromSec(at.year, seconds);
  at.year -= Utils::getYearsFromSec(at.year, seconds);
  at.hour -= Utils::getHoursFromSec(seconds);
  at.minute -= Utils::getMinsFromSec(seconds);
  at.second -= Utils::getSecsFromSec(seconds);
  // From the smallest field up, as each borrow may push the next field below zero.
  Borrow(at.second, 60, at.minute);
  Borrow(at.minute, 60, at.hour);
  Borrow(at.hour, 24, at.day);
  // The borrowed days belong to the year before: one day before day 0 of 2025 is day 365 of 2024,
  // since -1 + 366 = 365.
  Borrow(at.day, Utils::getYearDays(at.year - 1), at.year);
  return Padded(at.year, 4) + Padded(at.day, 3) + Padded(at.hour, 2) + Padded(at.minute, 2) + Padded(at.second, 2);
}

// A number that is missing or cannot be read stays -1, so "3" gives 3 and -1.
std::pair<int, int> ReadPair(const char* text) {
  std::pair numbers{-1, -1};
  if (text) std::sscanf(text, "%d|%d", &numbers.first, &numbers.second);
  return numbers;
}

}  // namespace

std::tm Utils::getSystemTimeInfo() { return engine::Clock::LocalTime(); }

// An offset of 0 gives the stamp of the present moment; a negative one counts as 0.
std::string Utils::getSystemTimeFormatForDay(int seconds_ago) { return StampBefore(Moment::Now(), seconds_ago); }

std::string Utils::getSystemTimeFormatForDay(std::string_view stamp, int seconds_ago) {
  return StampBefore(Moment::Of(stamp), seconds_ago);
}

// The weekday follows as two digits, 00 for Sunday. Year and day stand where a full stamp has
// them, so the same getters read both.
std::string Utils::getSystemYearDayForWeek() {
  return getSystemYearDay() + toStringForTime00Int(getSystemTimeInfo().tm_wday);
}

std::string Utils::getSystemYearDay() {
  const Moment now = Moment::Now();
  return toStringForTime0000Int(now.year) + toStringForTime000Int(now.day);
}

// Fifteen digits with month and day of the month, a different layout from the one the getters
// below cut up.
std::string Utils::getSystemTimeFormat() {
  const std::tm now = getSystemTimeInfo();
  return fmt::format("{:04}{:02}{:03}{:02}{:02}{:02}", now.tm_year + kTmBaseYear, now.tm_mon + 1, now.tm_mday,
                     now.tm_hour, now.tm_min, now.tm_sec);
}

int Utils::getYearFromDate(std::string_view stamp) { return Field(stamp, 0, 4); }
int Utils::getDayFromDate(std::string_view stamp) { return Field(stamp, 4, 3); }
int Utils::getHourFromDate(std::string_view stamp) { return Field(stamp, 7, 2); }
int Utils::getMinFromDate(std::string_view stamp) { return Field(stamp, 9, 2); }
int Utils::getSecondFromDate(std::string_view stamp) { return Field(stamp, 11, 2); }
int Utils::getYearFromDateForWeek(std::string_view stamp) { return getYearFromDate(stamp); }
int Utils::getDayFromDateForWeek(std::string_view stamp) { return getDayFromDate(stamp); }

int Utils::getSecondsDistanceDate(std::string_view stamp, int limit) {
  const int64_t elapsed = Moment::Now().seconds() - Moment::Of(stamp).seconds();
  // Without a limit this is the time passed, with one the time remaining: a limit of 300 after 120
  // seconds gives 180, and 0 once it has run out. A stamp 10 seconds ahead of the clock gives 310.
  return Narrow(limit == 0 ? elapsed : std::max<int64_t>(limit - elapsed, 0));
}

int Utils::getMinutesDistanceDate(std::string_view stamp) {
  return Narrow(Moment::Now().minutes() - Moment::Of(stamp).minutes());
}

int Utils::getHoursDistanceDate(std::string_view stamp) {
  return Narrow(Moment::Now().hours() - Moment::Of(stamp).hours());
}

int Utils::getDaysDistanceDate(std::string_view stamp) {
  return Narrow(Moment::Now().days() - Moment::Of(stamp).days());
}

// Negative when the two stamps are given the wrong way round.
int Utils::getSecondsBetweenDatas(std::string_view earlier, std::string_view later) {
  return Narrow(Moment::Of(later).seconds() - Moment::Of(earlier).seconds());
}

int Utils::GetTodayLeftTime() { return kDay - GetTodayPassedTime(); }

int Utils::GetTodayPassedTime() {
  const Moment now = Moment::Now();
  return now.hour * kHour + now.minute * kMinute + now.second;
}

int Utils::getYearDays(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0) ? 366 : 365; }

// Counts `earlier` but not `later`: from 2024 to 2026 is 366 + 365 = 731. It gives 0 unless
// `later` is the greater.
int Utils::distance_year_days(int later, int earlier) {
  int days = 0;
  for (int year = earlier; year < later; ++year) days += getYearDays(year);
  return days;
}

// Counts from 1, whereas the day in a stamp counts from 0: 1 March 2024 is 31 + 29 + 1 = 61 here
// and 060 there.
int Utils::day_of_year(int year, int month, int day) {
  const std::array lengths{31, getYearDays(year) == 366 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return std::accumulate(lengths.begin(), lengths.begin() + std::clamp(month - 1, 0, 12), day);
}

// Every year is taken to be as long as `year`, and getDaysFromSec uses the same length, so the two
// results fit together: 400 days from 2023 are 1 year and 35 days.
int Utils::getYearsFromSec(int year, int seconds) { return std::max(seconds, 0) / kDay / getYearDays(year); }
int Utils::getDaysFromSec(int year, int seconds) { return std::max(seconds, 0) / kDay % getYearDays(year); }
int Utils::getHoursFromSec(int seconds) { return std::max(seconds, 0) % kDay / kHour; }
int Utils::getMinsFromSec(int seconds) { return std::max(seconds, 0) % kHour / kMinute; }
int Utils::getSecsFromSec(int seconds) { return std::max(seconds, 0) % kMinute; }

int Utils::getCurActualWeekDay() {
  const int weekday = getSystemTimeInfo().tm_wday;
  // The C library counts Sunday as 0; here the week runs from Monday, 1, to Sunday, 7.
  return weekday == 0 ? 7 : weekday;
}

// Week 1 starts on the year's first Monday, and the days before it are week 0. If 1 January is a
// Wednesday, it gives (0 + 8 - 3) / 7 = 0, and the Monday after it (5 + 8 - 1) / 7 = 1.
int Utils::week_num_of_year() { return (getSystemTimeInfo().tm_yday + 8 - getCurActualWeekDay()) / 7; }

WeekDay Utils::toWeekDay(const char* text) {
  const auto [week, day] = ReadPair(text);
  return {week, day};
}

MonthDay Utils::toMonthDay(const char* text) {
  const auto [month, day] = ReadPair(text);
  return {month, day};
}

int Utils::getDateData1(const char* text) { return ReadPair(text).first; }

std::string Utils::toStringForTime0000Int(int value) { return Padded(value, 4); }
std::string Utils::toStringForTime000Int(int value) { return Padded(value, 3); }
std::string Utils::toStringForTime00Int(int value) { return Padded(value, 2); }

// Hours are not wrapped at a day, so 25 hours show as "25"; toStringGetTimeHoursFromDayHour wraps
// them, to stand beside a separate day count.
std::string Utils::toStringForHourTime(float seconds, bool unpadded) {
  const int hours = WholeSeconds(seconds) / kHour;
  return Padded(hours, unpadded && hours >= 0 ? 1 : 2);
}

std::string Utils::toStringForMinuteTime(float seconds) { return Padded(getMinsFromSec(WholeSeconds(seconds)), 2); }
std::string Utils::toStringForSecondTime(float seconds) { return Padded(getSecsFromSec(WholeSeconds(seconds)), 2); }
std::string Utils::toStringGetTimeDaysFromDayHour(float seconds) { return Padded(WholeSeconds(seconds) / kDay, 2); }

std::string Utils::toStringGetTimeHoursFromDayHour(float seconds) {
  return Padded(getHoursFromSec(WholeSeconds(seconds)), 2);
}

std::string Utils::toStringGetTimeHoursFromHourMinute(float seconds) { return toStringForHourTime(seconds); }
std::string Utils::toStringGetTimeMinutesFromHourMinute(float seconds) { return toStringForMinuteTime(seconds); }
std::string Utils::toStringGetTimeMinutesFromMinuteSeconds(float seconds) { return toStringForMinuteTime(seconds); }
std::string Utils::toStringGetTimeSecondsFromMinuteSeconds(float seconds) { return toStringForSecondTime(seconds); }

std::string Utils::toStringForMinSecTime(float seconds) {
  // The minutes run on past 59: 3725 seconds give "62:05", where toStringForHourMinSecTime gives
  // "01:02:05".
  return Padded(WholeSeconds(seconds) / kMinute, 2) + ":" + toStringForSecondTime(seconds);
}

std::string Utils::toStringForHourMinSecTime(float seconds) {
  return toStringForHourTime(seconds) + ":" + toStringForMinuteTime(seconds) + ":" + toStringForSecondTime(seconds);
}
