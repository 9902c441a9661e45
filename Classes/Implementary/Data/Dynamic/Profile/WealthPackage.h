#pragma once

// An amount in each currency: a balance, a grant, or (negated) the receipt of a payment.
struct WealthPackage {
  int coins = 0;
  int gems = 0;
  int crystals = 0;

  bool operator==(const WealthPackage&) const = default;
};
