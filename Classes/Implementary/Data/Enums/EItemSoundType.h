#pragma once

// The index into a field prop's sounds.
enum class EItemSoundType : int {
  kTouch = 0,
  kHit = 1,
  kTrigger = 2,
  kRelease = 3,
};
