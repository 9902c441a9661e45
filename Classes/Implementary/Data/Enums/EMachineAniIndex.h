#pragma once

// The index into a machine's effect animations of one level.
enum class EMachineAniIndex : int {
  kIdle = 0,
  kMaking = 1,
  kComplete = 2,
  kFailed = 3,
};
