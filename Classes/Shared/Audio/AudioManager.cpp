/*
 * Passes music and effects to the engine's audio while keeping the switches, the current track's
 * path and the effects that can be stopped by path. The music switch is checked on starting a
 * track and the effect switch on starting an effect; turning either off also stops its sounds and
 * forgets them, so turning it on again resumes nothing.
 */
#include "Classes/Shared/Audio/AudioManager.h"

#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Audio/AudioEngine.h"

using engine::AudioEngine;

namespace {

SharedInstance<AudioManager> instance;

}  // namespace

AudioManager& AudioManager::SharedAudioManager() { return instance.Get(); }

void AudioManager::PurgeAudioManager() { instance.Purge(); }

void AudioManager::SetMusicOn(bool on) {
  music_on_ = on;
  if (!on) StopMusic(true);
}

void AudioManager::SetEffectOn(bool on) {
  effect_on_ = on;
  if (!on) StopAllEffect();
}

void AudioManager::PreloadMusic(const std::string& path) {
  AudioEngine::Shared().PreloadMusic(path);
  // Stops without releasing, so the path of an earlier track stays and ExistMusic can be true
  // while nothing plays.
  StopMusic(false);
}

void AudioManager::PreloadEffect(const std::string& path) { AudioEngine::Shared().PreloadEffect(path); }

void AudioManager::UnloadMisic(const std::string& /*path*/) { StopMusic(true); }

void AudioManager::UnloadEffect(const std::string& path) { AudioEngine::Shared().UnloadEffect(path); }

void AudioManager::PlayMusic(const std::string& path, bool loop) {
  if (path.empty() || !music_on_) return;
  StopMusic(true);
  AudioEngine::Shared().PlayMusic(path, loop);
  // Set after StopMusic(true), which clears it; a call refused above leaves the old path in place.
  current_music_ = path;
}

void AudioManager::StopMusic(bool release_data) {
  AudioEngine::Shared().StopMusic();
  if (release_data) current_music_.clear();
}

bool AudioManager::IsMusicPlaying() const { return AudioEngine::Shared().IsMusicPlaying(); }

void AudioManager::PlayEffect(const std::string& path, bool loop, bool track) {
  if (!effect_on_) return;
  const unsigned sound_id = AudioEngine::Shared().PlayEffect(path, loop);
  // Keyed by sound id, so the same path can be tracked several times at once. An effect that ends
  // by itself keeps its entry until it is stopped.
  if (track) tracked_effects_[sound_id] = {sound_id, path};
}

void AudioManager::StopEffect(const std::string& path) {
  if (!effect_on_ || path.empty()) return;
  // Stops and drops each tracked sound with this path in one pass; with effects off there is
  // nothing to find, as SetEffectOn has emptied the map.
  std::erase_if(tracked_effects_, [&](const auto& entry) {
    const AudioSaveInfo& effect = entry.second;
    if (effect.file == path) AudioEngine::Shared().StopEffect(effect.sound_id);
    return effect.file == path;
  });
}

void AudioManager::StopAllEffect() {
  AudioEngine::Shared().StopAllEffects();
  tracked_effects_.clear();
}

void AudioManager::SetBgMusicVolume(float volume) {
  music_volume_ = volume;
  AudioEngine::Shared().set_music_volume(volume);
}

void AudioManager::SetEffectVolume(float volume) {
  effect_volume_ = volume;
  AudioEngine::Shared().set_effects_volume(volume);
}

void AudioManager::PauseAll() {
  PauseBGM();
  AudioEngine::Shared().PauseAllEffects();
}

void AudioManager::ResumeAll() {
  AudioEngine::Shared().ResumeAllEffects();
  ResumeBGM();
}

void AudioManager::PauseBGM() { AudioEngine::Shared().PauseMusic(); }

void AudioManager::ResumeBGM() { AudioEngine::Shared().ResumeMusic(); }
