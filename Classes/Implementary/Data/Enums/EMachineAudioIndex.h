#pragma once

// The index into a machine's sounds.
enum class EMachineAudioIndex : int {
  kStart = 0,
  kFinish = 1,
  kFailed = 2,
};

// How many sounds a machine has.
inline constexpr int kMachineSoundCount = 3;
