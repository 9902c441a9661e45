#pragma once

#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"

// The shop's booster rows carry a booster by its type, which is its id less one.
enum class EFunctionPropType : int {
  kGuestRevive = 0,
  kDurationRevive = 1,
  kMomentCookFinish = 2,
  kNoCookFailed = 3,
  kDoubleFoodIncome = 4,
  kSugar = 5,
  kConditionRevive = 6,
  kCake = 7,
  kComboSlowly = 12,
  kSubmitFoodHelper = 13,
};

constexpr EFunctionPropId PropIdOf(EFunctionPropType type) {
  return static_cast<EFunctionPropId>(static_cast<int>(type) + 1);
}
