/*
 * Reads sound through libsndfile and uploads it to OpenAL buffers as 32-bit floats, each Fill
 * going on from where the handle's read position was left.
 */
#include "Engine/Audio/SoundFile.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine {

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path) {
  std::unique_ptr<SoundFile> file(new SoundFile);
  SF_INFO info{};
  file->handle_ = sf_open(Files::Shared().FullPath(path).c_str(), SFM_READ, &info);
  if (!file->handle_ || info.channels > 2 || info.frames <= 0) {
    LogError("{}: {}", path, file->handle_ ? "not a mono or stereo sound" : sf_strerror(nullptr));
    return nullptr;
  }
  file->channels_ = info.channels;
  file->rate_ = info.samplerate;
  file->frames_ = info.frames;
  return file;
}

SoundFile::~SoundFile() {
  if (handle_) sf_close(handle_);
}

bool SoundFile::Fill(unsigned int buffer, float seconds, bool loop) {
  // Never more than the whole file, so one rewind is enough to fill a looped request: with 100
  // frames wanted and 30 left, the other 70 come from the start.
  const sf_count_t wanted = std::min<sf_count_t>(frames_, static_cast<sf_count_t>(seconds * static_cast<float>(rate_)));
  std::vector<float> samples(wanted * channels_);
  sf_count_t got = sf_readf_float(handle_, samples.data(), wanted);
  if (got < wanted && loop && sf_seek(handle_, 0, SEEK_SET) == 0) {
    // The offset counts floats, not frames, hence the factor for stereo.
    got += sf_readf_float(handle_, samples.data() + got * channels_, wanted - got);
  }
  if (got <= 0) return false;
  alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               static_cast<ALsizei>(got * channels_ * sizeof(float)), rate_);
  return true;
}

}  // namespace engine
