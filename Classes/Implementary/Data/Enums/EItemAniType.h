#pragma once

// The index into a field prop's animations.
enum class EItemAniType : int {
  kIdle = 0,
  kTouch = 1,
  kTrigger = 2,
  kHit = 3,
  kRelease = 4,
  kDone = 5,
};
