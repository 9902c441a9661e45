#pragma once

// The kind of game event that a chapter task counts.
enum class EChapterSubType : int {
  kNone = 0,
  kUnreported = 1,
  kDishServed = 2,
  kLevelGrade = 3,
  kChapterAchievement = 4,
  kBaseFoodLevel = 5,
  kMachineLevel = 6,
  kDecorateLevel = 7,
  kCombo = 8,
  kLove = 9,
  kAuxiliaryUsed = 10,
  kLoginDay = 11,
  kConditionStreak = 12,
  kPropUsed = 13,
  kPropUsedInWin = 14,
  kOrderComplete = 15,
  kIncome = 16,
  kUpgradeCoins = 17,
  kChapterAllUpgraded = 18,
  kWinStreak = 19,
  kDailyWinStreak = 20,
  kMapAchievement = 21,
};
