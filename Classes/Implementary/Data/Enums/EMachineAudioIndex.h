#pragma once

// The index into a machine's sounds.
enum class EMachineAudioIndex : int {
  kStart = 0,
  kFinish = 1,
  kFailed = 2,
};
