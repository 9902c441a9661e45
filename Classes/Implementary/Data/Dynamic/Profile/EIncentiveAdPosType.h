#pragma once

// What a rewarded video is watched for.
enum class EIncentiveAdPosType : int {
  kNone = -1,
  kFreeCoin = 0,
  kFreeGem = 1,
  kSignInReward = 2,
  kLevelReward = 3,
  kRecoverEnergy = 4,
  kDayWorkUpdate = 5,
  kFreeGemDouble = 6,
  kFreeGift = 7,
  kShopItem = 8,
};
