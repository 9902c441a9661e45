#pragma once

#include <array>
#include <memory>

namespace engine {

class SoundFile;

// A track that plays from a short queue of buffers, refilled as they are used up.
class MusicStream {
 public:
  MusicStream(std::unique_ptr<SoundFile> file, bool loop, float volume);
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;
  ~MusicStream();

  // False once the track has played to its end.
  bool Feed();
  void set_paused(bool paused);
  void set_volume(float volume);

 private:
  void Queue(unsigned int buffer);

  std::unique_ptr<SoundFile> file_;
  bool loop_;
  bool paused_ = false;
  unsigned int source_ = 0;
  std::array<unsigned int, 16> buffers_{};
};

}  // namespace engine
