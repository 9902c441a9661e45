#pragma once

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Engine/Audio/AudioEngine.h"

// Hears what the game plays at one moment: a second voice of the same effect started with the first plays it louder.
namespace listening {

// The loudest sample of the next tenth of a second of sound, all that plays at once.
inline int Loudest() {
  int loudest = 0;
  for (const int sample : engine::AudioEngine::Shared().Mix(4410)) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// Heard from here on: the game runs silent, and its engine gives way to one that can be listened to, with no music.
// Answers how loud the effects play started together, each once, and leaves nothing playing.
inline int Listen(std::initializer_list<EAudioId> together) {
  engine::AudioEngine::set_output(engine::EAudioOutput::kLoopback);
  engine::AudioEngine::End();
  GameAudioManager& audio = Common::SharedAudio();
  audio.StopMusic();
  audio.StopAllEffect();
  for (const EAudioId effect : together) audio.PlayEffect(effect);
  const int once = Loudest();
  audio.StopAllEffect();
  Loudest();
  return once;
}

// How loud the effect plays alone.
inline int Listen(EAudioId alone) { return Listen({alone}); }

}  // namespace listening
