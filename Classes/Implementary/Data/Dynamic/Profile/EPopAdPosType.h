#pragma once

// Where in the game an interstitial advert is shown.
enum class EPopAdPosType : int {
  kNone = 0,
  kSuccess = 1,
  kFailed = 2,
  kPause = 3,
  kReward = 4,
  kReturn = 5,
};
