#pragma once

// A tuning number of the constant table.
enum class EConstantID : int {
  kStraightIntoLevelCount = 1,  // Until this many levels are played, the game starts in a level.
  kNoLimitLevelCount = 2,       // Until this many levels are played, levels have no limit.
  kGuestWalkSpeed = 3,          // Points a second.
  kComboTime = 4,               // Seconds.
  kReviveSeconds = 5,
  kReviveGuests = 6,
  kLowPatienceFraction = 7,
  kCoinsPerGem = 8,
  kDurationLimitMin = 9,
  kDurationLimitMax = 10,
  kGuestLimitMin = 11,
  kGuestLimitMax = 12,
  kDurationStrategyStep = 13,
  kGuestStrategyStep = 14,
  kEnergyRecoverSeconds = 15,
  kSugarSeconds = 16,
  kFacebookMenuFeatureCount = 17,
  kFacebookMenuGameDays = 18,
  kFacebookButtonGameDays = 19,
  kRateFirstLevels = 20,
  kRateCloseLevels = 21,
  kRateGotoLevels = 22,
  kDurationPerDegree = 23,
  kGuestsPerDegree = 24,
  kHardLevelCoolDownSeconds = 25,
  kKeepViewLoadSeconds = 26,
  kDifficultyDegreeMax = 27,
  kDifficultyDegreeMin = 28,
  kLevelsFlowMax = 29,
  kLevelsFlowMin = 30,
  kSubscriberFreeGemsFactor = 31,
  kSubscriberDayWorkChanges = 32,
  kSubscriptionTrialDays = 33,
  kVideoCloseDelayGameDays = 34,
  kSubscriptionLevelLimit = 35,
  kSubscriptionNewUserDays = 36,
  kSlowComboTime = 37,  // Seconds, while the combo-slowing booster is in use.
};
