#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

namespace engine {

// Decodes a mono or stereo sound file into the device's buffers, whole or piece by piece.
class SoundFile {
 public:
  // Null, with a line in the log, when the file is missing or is no sound.
  static std::unique_ptr<SoundFile> Open(const std::string& path);

  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  ~SoundFile();

  // Puts the next `seconds` of sound into the buffer; with `loop` the end runs on into the start. False at the end.
  bool Fill(unsigned int buffer, float seconds, bool loop);

 private:
  SoundFile() = default;

  sf_private_tag* handle_ = nullptr;
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine
