#pragma once

// The index into a machine's effect animations of one level.
enum class EMachineAniIndex : int {
  kIdle = 0,
  kMaking = 1,
  kComplete = 2,
  kFailed = 3,
};

// How many effect animations each level of a machine has.
inline constexpr int kMachineAniCount = 4;
