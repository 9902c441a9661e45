#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// The arithmetic behind progress bars and countdown labels.

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
// The length of a moment's stamp as the clock writes it.
inline constexpr size_t kStampLength = 13;

// The place of a value in a run of enumerators or numbers, which is how growth features report it; -1 outside.
template <typename Value>
int IndexWithin(Value value, Value first, Value last) {
  return value >= first && value <= last ? static_cast<int>(value) - static_cast<int>(first) : -1;
}

// 0 when there is no whole.
inline float Fraction(int part, int whole) {
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}
inline int Percent(int part, int whole) { return static_cast<int>(Fraction(part, whole) * 100); }

inline bool IsLastMinute(float seconds_left) { return seconds_left <= kSecondsPerMinute; }
inline float SecondsPastMinute(float seconds) { return std::fmod(seconds, static_cast<float>(kSecondsPerMinute)); }
// A countdown shows seconds only in its last minute; before that its text changes on the minute.
inline float CountdownRefreshDelay(float seconds_left) {
  return IsLastMinute(seconds_left) ? 1 : SecondsPastMinute(seconds_left);
}

// "01:02:03".
std::string ClockText(float seconds);
// In its two largest units.
std::string DurationText(float seconds);
// Calendar days since a week stamp; negative for one in the future.
int DaysSinceWeekStamp(std::string_view stamp);
