#pragma once

// The place of a symbol in a lucky-draw row.
enum class EGamblingGroupIndex : int {
  kFirst = 0,
  kSecond = 1,
  kThird = 2,
};

// How many symbols a lucky-draw row shows.
inline constexpr int kGamblingRowLength = 3;
