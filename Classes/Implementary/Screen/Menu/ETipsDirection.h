#pragma once

// Where the hand lies, seen from the point that it shows.
enum class ETipsDirection : int {
  kUnchanged = 0,
  kBelow = 1,
  kBelowRight = 2,
  kBelowLeft = 3,
  kAbove = 4,
  kAboveRight = 5,
  kAboveLeft = 6,
  kLeft = 7,
  kRight = 8,
};
