#include "Engine/Audio/MusicStream.h"

#include <AL/al.h>

#include "Engine/Audio/SoundFile.h"

namespace engine {
namespace {

// Short enough that decoding one does not show in a frame's time; the whole queue outlasts a slow load.
constexpr float kBufferSeconds = 0.08f;

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

MusicStream::MusicStream(std::unique_ptr<SoundFile> file, bool loop, float volume)
    : file_(std::move(file)), loop_(loop) {
  alGenSources(1, &source_);
  alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  set_volume(volume);
  for (const ALuint buffer : buffers_) Queue(buffer);
  alSourcePlay(source_);
}

MusicStream::~MusicStream() {
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void MusicStream::Queue(unsigned int buffer) {
  if (file_->Fill(buffer, kBufferSeconds, loop_)) alSourceQueueBuffers(source_, 1, &buffer);
}

bool MusicStream::Feed() {
  if (paused_) return true;
  for (ALint used = Query(source_, AL_BUFFERS_PROCESSED); used > 0; --used) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    Queue(buffer);
  }
  if (Query(source_, AL_BUFFERS_QUEUED) == 0) return false;
  // A source that ran dry during a long frame has stopped by itself.
  if (Query(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
  return true;
}

void MusicStream::set_paused(bool paused) {
  paused_ = paused;
  if (paused) {
    alSourcePause(source_);
  } else {
    Feed();
  }
}

void MusicStream::set_volume(float volume) { alSourcef(source_, AL_GAIN, volume); }

}  // namespace engine
