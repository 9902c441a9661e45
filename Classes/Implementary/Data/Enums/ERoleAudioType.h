#pragma once

// The situation that a character's sound goes with.
enum class ERoleAudioType : int {
  kIdle = 0,
  kHappy = 1,
  kUnhappy = 2,
  kAngry = 3,
  kTimeout = 4,
  kFoodDelivered = 5,
  kOrderComplete = 6,
  kEnter = 7,
  kLeaveContent = 8,
  kLeaveUnhappy = 9,
};
