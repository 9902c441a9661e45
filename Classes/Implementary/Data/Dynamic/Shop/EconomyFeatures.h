#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"

// How the growth features are told where a gain came from and what coins or gems were spent on. The numbers are
// indices into the value lists of the growth parameters.

inline constexpr int kNoSource = -1;

namespace coin_source {
enum : int {
  kSignIn = 0,
  kLevel = 1,
  kChapterWork = 2,
  kGambling = 3,
  kDayWork = 7,
  kVideo = 8,
  kSignInDoubled = 9,
  kThanks = 12,
  kRedeem = 14,
};
}

namespace gem_source {
enum : int {
  kSignIn = 0,
  kChapterWork = 2,
  kGambling = 3,
  kVideo = 5,
  kLevelUp = 6,
  kSignInDoubled = 7,
  kShare = 8,
  kEvent = 9,
  kLostOrder = 10,
  kVersion = 11,
  kThanks = 12,
  kSpecialDay = 13,
  kDayWork = 14,
  kRank = 15,
  kSubscriber = 16,
  kRedeem = 17,
};
}

namespace prop_source {
enum : int {
  kBought = 0,
  kSignIn = 1,
  kBeginnerGift = 3,
  kEventGift = 4,
  kFree = 5,
  kChapter = 6,
  kEvent = 7,
  kLostOrder = 8,
  kSignInDoubled = 9,
  kVersion = 10,
  kThanks = 11,
  kSpecialDay = 12,
  kDayWork = 13,
  kFreeGift = 14,
  kRank = 15,
  kSubscriber = 16,
  kRedeem = 17,
};
}

namespace coin_sink {
enum : int {
  kIngredient = 0,
  kMachine = 1,
  kDecoration = 2,
  kGambling = 3,
};
}

namespace gem_sink {
enum : int {
  kReviveTime = 0,
  kReviveGuests = 1,
  kEnergy = 6,
  kIngredient = 7,
  kMachine = 8,
  kDecoration = 9,
  kCake = 10,
  kHardLevel = 11,
  kDayWork = 12,
  kReviveCondition = 13,
};
}

// The level played last and the player's revenue label, which most economy features carry.
FeatureValues LastLevelValues();
bool IsAnyActivityInProgress();

void ReportCoinsEarned(int coins, int source);
void ReportGemsEarned(int gems, int source);
void ReportCoinsSpent(int coins, int sink);
void ReportGemsSpent(int gems, int sink);
// With the grade and id of the current daily task.
void ReportDayWork(EGrowthFeatureId feature);
// A doubled grant is reported in two halves; `granted` is the whole of it.
void ReportPropEarned(int prop_id, int count, int source, int granted);
inline void ReportPropEarned(int prop_id, int count, int source) { ReportPropEarned(prop_id, count, source, count); }
