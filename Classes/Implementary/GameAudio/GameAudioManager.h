#pragma once

#include "Classes/Implementary/Data/Ids/EAudioId.h"

// The audio service of the whole game. It plays rows of the audio table, keeps the player's three switches in the
// record store, and knows which music belongs to the current screen. An id without a sound, or of the other kind, is
// ignored.
class GameAudioManager {
 public:
  static GameAudioManager& SharedGameAudioManager();
  // Also ends the engine's audio.
  static void PrugeGameAudioManager();

  GameAudioManager();
  GameAudioManager(const GameAudioManager&) = delete;
  GameAudioManager& operator=(const GameAudioManager&) = delete;
  ~GameAudioManager();

  bool IsMusicOn() const;
  bool IsEffectOn() const;
  bool IsVibrateOn() const;
  // With `play`, switching on starts the current screen's music unless some is playing.
  void SetMusicOn(bool on, bool save = true, bool play = true);
  void SetEffectOn(bool on);
  void SetVibrateOn(bool on);
  // Applies the stored switches.
  void RefreshRecordMusicState();

  void PlayMusic(EAudioId id);
  // Only a tracked effect can be stopped by its id.
  void PlayEffect(EAudioId id, bool track = false);
  // Tracks the effect if it loops.
  void PlayEffectAutoSaveLoop(EAudioId id);
  void StopEffect(EAudioId id);
  void StopLoopEffect(EAudioId id);
  bool IsEffectLoop(EAudioId id) const;
  void Preload(EAudioId id);
  void Unload(EAudioId id);

  void StopMusic(bool release = true);
  void StopAllEffect();
  void StopAll();
  void PauseAll();
  void ResumeAll();
  void PauseBGM();
  void ResumeBGM();
  bool ExistBgMusic() const;
  bool IsBgMusicPlaying() const;

  void SetBgMusicVolume(float volume);
  float GetBgMusicVolume() const;
  void SetEffectVolume(float volume);
  float GetEffectVolume() const;
  // 0 while switched off.
  float GetBgMusicVilumePercent() const;
  float GetEffectVilumePercent() const;
};
