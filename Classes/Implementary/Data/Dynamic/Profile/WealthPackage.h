#pragma once

#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"

// An amount in each currency: a balance, a grant, or (negated) the receipt of a payment.
struct WealthPackage {
  int coins = 0;
  int gems = 0;
  int crystals = 0;

  // 0 unless the type is a single currency.
  int amount(EWealthType type) const {
    if (type == EWealthType::kCoin) return coins;
    if (type == EWealthType::kGem) return gems;
    return type == EWealthType::kCrystal ? crystals : 0;
  }

  bool operator==(const WealthPackage&) const = default;
};
