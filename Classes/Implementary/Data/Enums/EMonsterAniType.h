#pragma once

// The index into a monster's animations.
enum class EMonsterAniType : int {
  kTrigger = 0,
  kIdle = 1,
  kAction = 2,
  kHit = 3,
  kDone = 4,
};
