#pragma once

// A price or payout of the economy table. Only the entries that the code reads itself are named.
enum class EGameEconomyId : int {
  kNone = 0,
  kDecorateFinishLevel0 = 10000,
  kDecorateFinishLevel1 = 10001,
  kDecorateFinishLevel2 = 10002,
  kGamblingLow = 11000,
  kGamblingMiddle = 11001,
  kGamblingHigh = 11002,
  kRevive = 13000,
  kRefillEnergy = 13001,
  kEndHardLevelCoolDown = 13002,
  kChangeDayWork = 13003,
  kFacebookReward = 40000,
  kFreeCoinsMin = 40001,
  kFreeCoinsMax = 40002,
  kFreeGemsMin = 40003,
  kFreeGemsMax = 40004,
};
