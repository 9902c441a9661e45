#pragma once

#include "Classes/Implementary/Data/Enums/EPurchaseSubType.h"

// The length of a subscription. The catalogue sells them as consecutive kinds of product, the week first.
enum class ESubPurchaseType : int {
  kWeek = 0,
  kMonth = 1,
  kYear = 2,
};

constexpr EPurchaseSubType PurchaseSubTypeOf(ESubPurchaseType type) {
  return static_cast<EPurchaseSubType>(static_cast<int>(EPurchaseSubType::kWeekSubscription) + static_cast<int>(type));
}
