#pragma once

// The kind of interstitial advert that the Java side is asked for.
enum class EPopAdType : int {
  kMain = 0,
  kMainSecond = 1,
  kMainThird = 2,
  kAfterLevel = 3,
  kAfterLevelSecond = 4,
  kSwitchIn = 5,  // the player came back to the game
};
