#pragma once

// The index into a good's sounds.
enum class EGoodSoundType : int {
  kFirst = 0,
  kLast = 3,
};
