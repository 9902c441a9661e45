#pragma once

// How a shop item is obtained.
enum class EShopItemUnlockType : int {
  kDefault = 0,
  kCoin = 1,
  kGem = 2,
  kVideo = 4,
  kPurchase = 5,
  kNotForSale = 7,
  kNotForSaleYet = 8,
  kBoutiqueGift = 9,
  kLevelReward = 10,
  kGradeReward = 11,
  kWishReward = 12,
  kCompetition = 13,
  kPaper = 14,
};
