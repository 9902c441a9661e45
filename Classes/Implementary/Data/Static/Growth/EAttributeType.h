#pragma once

// The reason for which a resource flows.
enum class EAttributeType : int {
  kNone = 0,
  kLevelReward = 1,
  kChapterReward = 2,
  kSigninReward = 3,
  kAdReward = 4,
  kAchievementReward = 5,
  kPlayerGradeUpReward = 6,
  kSystemGet = 7,
  kGemCost = 8,
  kPurchase = 9,
  kItemGradeUp = 10,
  kPropUse = 11,
  kLevelFailed = 12,
};
