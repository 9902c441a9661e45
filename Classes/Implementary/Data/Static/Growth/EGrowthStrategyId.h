#pragma once

// A decision that the game asks the growth system for before it offers something.
enum class EGrowthStrategyId : int {
  kNone = 0,
  kSignInRewardVideo = 1,
  kLevelRewardVideo = 2,
  kFreeCoinVideo = 3,
  kFreeGemVideo = 4,
  kRecoverEnergyVideo = 5,
  kDayWorkUpdateVideo = 6,
  kSuccessPopAd = 7,
  kFailedPopAd = 8,
  kRewardPopAd = 9,
  kReturnPopAd = 10,
  kLevelDecrease = 11,
  kNewUserGift = 12,
  kNewUserGiftPop = 13,
  kGiftRevivePop = 14,
  kDaySignPop = 15,
  kNewUserGiftShopStayPop = 16,
  kGiftNormalPop = 17,
  kPiggyPop = 18,
  kPiggyActive = 19,
  kFreeGemDoubleVideo = 20,
  kFreeGiftVideo = 21,
  kSubscribeMenuPop = 22,
};
