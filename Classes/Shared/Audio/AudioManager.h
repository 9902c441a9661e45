#pragma once

#include <map>
#include <string>

#include "Engine/Base/Ref.h"

// Plays one music track and any number of effects, by path, behind the player's switches. The GameAudioManager above
// it knows about audio ids, stored switches and screens.
class AudioManager : public engine::Ref {
 public:
  struct AudioSaveInfo {
    unsigned sound_id = 0;
    std::string file;
  };

  static AudioManager& SharedAudioManager();
  static void PurgeAudioManager();
  // The engine's audio is ready from its first call and ends with the game, so there is nothing to start or end here.
  void Start() {}
  void End() {}

  bool IsMusicOn() const { return music_on_; }
  bool IsEffectOn() const { return effect_on_; }
  bool IsVibrateOn() const { return vibrate_on_; }
  // Switching off stops what plays.
  void SetMusicOn(bool on);
  void SetEffectOn(bool on);
  void SetVibrateOn(bool on) { vibrate_on_ = on; }

  // Stops the track that plays.
  void PreloadMusic(const std::string& path);
  void PreloadEffect(const std::string& path);
  // There is only one track, so it is the one that goes.
  void UnloadMisic(const std::string& path);
  void UnloadEffect(const std::string& path);

  // Restarts the track if it is playing already.
  void PlayMusic(const std::string& path, bool loop);
  void StopMusic(bool release_data);
  bool IsMusicPlaying() const;
  // Whether a track was started and has not been released.
  bool ExistMusic() const { return !current_music_.empty(); }

  // Only a tracked effect can be stopped by its path.
  void PlayEffect(const std::string& path, bool loop, bool track);
  void StopEffect(const std::string& path);
  void StopAllEffect();

  void SetBgMusicVolume(float volume);
  float GetBgMusicVolume() const { return music_volume_; }
  void SetEffectVolume(float volume);
  float GetEffectVolume() const { return effect_volume_; }

  void PauseAll();
  void ResumeAll();
  void PauseBGM();
  void ResumeBGM();

 private:
  bool music_on_ = true;
  bool effect_on_ = true;
  bool vibrate_on_ = true;
  std::map<unsigned, AudioSaveInfo> tracked_effects_;
  std::string current_music_;
  float music_volume_ = 1;
  float effect_volume_ = 1;
};
