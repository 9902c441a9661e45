#pragma once

// The index into a monster's sounds.
enum class EMonsterSoundType : int {
  kHit = 0,
  kTrigger = 1,
  kDone = 2,
};
