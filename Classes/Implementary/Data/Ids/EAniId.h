#pragma once

// The animations that the code names: rows of the animation table.
enum class EAniId : int {
  kNone = 0,
  kRewardCoin = 14,
  kChefIdle = 23,
  kChefCheer = 24,
  kChefSadIdle = 25,
  kChefSigh = 26,
  kChefEncourage = 27,
  kEnergyWarningIdle = 900,
  kEnergyWarningCrack = 901,
  kEnergyLost = 902,
};
