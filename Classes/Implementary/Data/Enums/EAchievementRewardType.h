#pragma once

// What the steps of an achievement pay.
enum class EAchievementRewardType : int {
  kNone = 0,
  kCoin = 1,
  kGem = 2,
  kCrystal = 3,
  kShopItem = 4,
};
