/*
 * Splits a release announcement into date and id, and counts the calendar days from the local date
 * to that release.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/ReleaseDate.h"

#include <chrono>
#include <optional>

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Clock.h"

std::optional<int> DaysUntilRelease(std::string_view announcement, int id) {
  constexpr size_t kYearLength = 4;
  constexpr size_t kMonthLength = 2;
  constexpr size_t kDayLength = 2;
  constexpr size_t kDateLength = kYearLength + kMonthLength + kDayLength;
  // The calendar's years count from this one.
  constexpr int kClockYearZero = 1900;
  // Text of exactly eight characters has no id and is refused too.
  if (announcement.size() <= kDateLength || Utils::toIntFromString(announcement.substr(kDateLength)) != id) return {};

  const auto part = [&](size_t start, size_t length) {
    return Utils::toIntFromString(announcement.substr(start, length));
  };
  const auto release = std::chrono::year(part(0, kYearLength)) / part(kYearLength, kMonthLength) /
                       part(kYearLength + kMonthLength, kDayLength);
  // Refuses impossible dates such as 30 February, which sys_days would otherwise turn into some
  // other day.
  if (!release.ok()) return {};
  const std::tm now = engine::Clock::LocalTime();
  // tm_year counts from 1900 and tm_mon from 0, so 130 and 0 become January 2030.
  const auto today = std::chrono::year(now.tm_year + kClockYearZero) / (now.tm_mon + 1) / now.tm_mday;
  return static_cast<int>((std::chrono::sys_days(release) - std::chrono::sys_days(today)).count());
}
