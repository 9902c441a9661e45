#pragma once

// With a hand the player must touch the target; without one any touch answers the tip.
enum class ETipsHandType : int {
  kNone = 0,
  kTap = 1,
};
