#pragma once

// The animations that the code names: rows of the animation table.
enum class EAniId : int {
  kNone = 0,
  kLevelUpAppear = 13,
  kRewardCoin = 14,
  kMapClouds = 15,
  kTaskStepClaimed = 16,
  kLevelGradeUp = 17,
  kChefIdle = 23,
  kChefCheer = 24,
  kChefSadIdle = 25,
  kChefSigh = 26,
  kChefEncourage = 27,
  kChapterUnlock = 28,
  kItemUnlock = 29,
  kFireworks = 30,
  kCakeGradeUp = 31,
  kItemGradeUp = 32,
  kLevelGroupOpen = 33,
  kKeyTips = 34,
  kChapterRewardOpen = 35,
  kPiggyIdle = 36,
  kPiggyOpen = 37,
  kEnergyWarningIdle = 900,
  kEnergyWarningCrack = 901,
  kEnergyLost = 902,
};
