#pragma once

// The designer's kind of an economy entry.
enum class EEconomySubType : int {
  kNone = 0,
  kRepeatCoin = 7,  // These two are prices that are paid again and again.
  kRepeatGem = 8,
};
