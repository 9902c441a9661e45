#pragma once

// Which way the device is held.
enum class EOrientationType : int {
  kUnknown = 0,
  kPortrait = 1,
  kLandscapeLeft = 2,
  kLandscapeRight = 3,
};
