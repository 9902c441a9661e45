#pragma once

// The boosters that the code treats apart. Lists and records hold booster ids as plain numbers.
enum class EFunctionPropId : int {
  kNone = 0,
  kGuestRevive = 1,
  kDurationRevive = 2,
  kMomentCookFinish = 3,
  kNoCookFailed = 4,
  kDoubleFoodIncome = 5,
  kSugar = 6,
  kConditionRevive = 7,
  kCake = 8,
  kEnergyShort = 9,
  kEnergyMedium = 10,
  kEnergyLong = 11,
  kComboSlowly = 13,
  kSubmitFoodHelper = 14,
};
