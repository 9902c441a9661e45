#pragma once

// A currency of the wallet, or the currencies of a package that a payout covers.
enum class EWealthType : int {
  kCoin = 0,
  kGem = 1,
  kCrystal = 2,
  kNone = 3,
  kCoinGem = 4,
  kCoinCrystal = 5,
  kGemCrystal = 6,
  kAll = 7,
};
