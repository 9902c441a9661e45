#pragma once

// The price tier of a lucky draw.
enum class EGamblingWeightType : int {
  kLow = 0,
  kMiddle = 1,
  kHigh = 2,
};

inline constexpr int kGamblingTierCount = 3;
