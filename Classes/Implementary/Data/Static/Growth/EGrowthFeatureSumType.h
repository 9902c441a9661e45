#pragma once

// What the amount of a feature counts.
enum class EGrowthFeatureSumType : int {
  kNone = 0,
  kCoinEarn = 1,
  kCoinSpend = 2,
  kGemEarn = 3,
  kGemSpend = 4,
  kMoney = 5,
  kPropUse = 6,
  kPropGet = 7,
  kExp = 8,
  kEnergy = 9,
};
