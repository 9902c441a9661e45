#pragma once

// Whether an audio row is a music track or a sound effect.
enum class EAudioPlayType : int {
  kMusic = 0,
  kEffect = 1,
};
