#pragma once

// The way a character's art faces.
enum class ERoleOrientationType : int {
  kFront = 0,
  kLeft = 1,
  kRight = 2,
};
