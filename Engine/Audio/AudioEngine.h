#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;
class MusicStream;

// kLoopback mixes only when Mix asks, for tests. kSilent touches no device and decodes nothing.
enum class EAudioOutput : int { kDevice, kLoopback, kSilent };

// Plays one streamed music track and any number of effects, named by resource path. Without a sound device it keeps
// the same books and makes no sound. It feeds the music from the scheduler, so it needs no call of its own each frame.
class AudioEngine {
 public:
  // Never 0 for a sound that was started, and never used twice.
  using SoundId = unsigned int;

  static AudioEngine& Shared();
  // Stops everything and closes the device; the next use opens it again.
  static void End();
  // Takes effect when the engine is next made.
  static void set_output(EAudioOutput output);

  AudioEngine();
  ~AudioEngine();

  void PreloadMusic(const std::string& path);
  void PlayMusic(const std::string& path, bool loop);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  // A paused track still counts.
  bool IsMusicPlaying() const { return !music_path_.empty(); }
  const std::string& music_path() const { return music_path_; }
  void set_music_volume(float volume);

  void PreloadEffect(const std::string& path);
  void UnloadEffect(const std::string& path);
  // Pan runs from -1 (left) to 1 (right). Gives 0 when the file cannot be played.
  SoundId PlayEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void StopEffect(SoundId id);
  void StopAllEffects();
  void PauseAllEffects();
  void ResumeAllEffects();
  void set_effects_volume(float volume);

  // The next stereo frames at 44,100 Hz, left and right in turn; only with the loopback output.
  std::vector<int16_t> Mix(int frames);

 private:
  struct Voice {
    SoundId id;
    unsigned int source;
    unsigned int buffer;
    float gain;
  };

  void Update();
  unsigned int BufferFor(const std::string& path);
  template <typename Predicate>
  void StopVoices(Predicate matches);

  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<MusicStream> music_;
  std::string music_path_;
  std::map<std::string, unsigned int> buffers_;
  std::vector<Voice> voices_;
  float music_volume_ = 1;
  float effects_volume_ = 1;
};

}  // namespace engine
