/*
 * Plays one music stream and overlapping effects through OpenAL. An effect's file is loaded into a
 * buffer that later starts share, while each start gets a source of its own, listed as a voice.
 * Update, run by the scheduler and by Mix, feeds the music and drops the voices that have stopped.
 * Without a device, paths are still checked and ids given out, but no voice or buffer is made.
 */
#include "Engine/Audio/AudioEngine.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/EffectStarts.h"
#include "Engine/Audio/MusicStream.h"
#include "Engine/Audio/SoundFile.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Files/Files.h"

namespace engine {
namespace {

constexpr float kLongestEffectSeconds = 30;

AudioEngine* instance = nullptr;
EAudioOutput chosen_output = EAudioOutput::kDevice;
// Kept outside the engine so that ids go on counting after End. It is raised before use, which
// leaves 0 to mean failure.
AudioEngine::SoundId last_sound_id = 0;

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

bool CheckExists(const std::string& path) {
  if (Files::Shared().Exists(path)) return true;
  LogError("{}: no such sound", path);
  return false;
}

}  // namespace

AudioEngine& AudioEngine::Shared() {
  if (!instance) instance = new AudioEngine;
  return *instance;
}

void AudioEngine::End() { delete std::exchange(instance, nullptr); }

void AudioEngine::set_output(EAudioOutput output) { chosen_output = output; }

AudioEngine::AudioEngine() {
  if (chosen_output == EAudioOutput::kSilent) return;
  device_ = AudioDevice::Open(chosen_output == EAudioOutput::kLoopback);
  if (!device_) {
    Log("No sound device: playing silently");
    return;
  }
  Scheduler::Shared().Schedule(this, "audio", [this](float) { Update(); });
}

// Sources go before buffers, since OpenAL will not delete a buffer that a source still uses. The
// device is the first member and so is destroyed last, after the music stream has released its own
// source.
AudioEngine::~AudioEngine() {
  Scheduler::Shared().UnscheduleAll(this);
  StopAllEffects();
  for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

template <typename Predicate>
void AudioEngine::StopVoices(Predicate matches) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!matches(voice)) return false;
    alDeleteSources(1, &voice.source);
    return true;
  });
}

void AudioEngine::Update() {
  // Feed gives false once nothing is left in the queue; clearing the path then makes
  // IsMusicPlaying false.
  if (music_ && !music_->Feed()) StopMusic();
  // A paused voice is not stopped, so it stays and can be resumed.
  StopVoices([](const Voice& voice) { return StateOf(voice.source) == AL_STOPPED; });
}

void AudioEngine::PreloadMusic(const std::string& path) { CheckExists(path); }

void AudioEngine::PlayMusic(const std::string& path, bool loop) {
  // The old track stops even if the new one cannot be played; the path is set only at the end, so
  // a failure leaves no music playing.
  StopMusic();
  if (!CheckExists(path)) return;
  if (device_) {
    std::unique_ptr<SoundFile> file = SoundFile::Open(path);
    if (!file) return;
    music_ = std::make_unique<MusicStream>(std::move(file), loop, music_volume_);
  }
  music_path_ = path;
}

void AudioEngine::StopMusic() {
  music_.reset();
  music_path_.clear();
}

void AudioEngine::PauseMusic() {
  if (music_) music_->set_paused(true);
}

void AudioEngine::ResumeMusic() {
  if (music_) music_->set_paused(false);
}

void AudioEngine::set_music_volume(float volume) {
  music_volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (music_) music_->set_volume(music_volume_);
}

// Gives 0 when the file cannot be opened. That is not remembered, so the next call tries again.
unsigned int AudioEngine::BufferFor(const std::string& path) {
  if (const auto loaded = buffers_.find(path); loaded != buffers_.end()) return loaded->second;
  const std::unique_ptr<SoundFile> file = SoundFile::Open(path);
  if (!file) return 0;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  file->Fill(buffer, kLongestEffectSeconds, false);
  return buffers_[path] = buffer;
}

void AudioEngine::PreloadEffect(const std::string& path) {
  if (CheckExists(path) && device_) BufferFor(path);
}

void AudioEngine::UnloadEffect(const std::string& path) {
  // Extracting removes the entry but keeps the buffer's name at hand for the two steps below,
  // voices first because they hold the buffer.
  const auto loaded = buffers_.extract(path);
  if (!loaded) return;
  StopVoices([&](const Voice& voice) { return voice.buffer == loaded.mapped(); });
  alDeleteBuffers(1, &loaded.mapped());
}

AudioEngine::SoundId AudioEngine::PlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  if (!CheckExists(path)) return 0;
  EffectStarts::Note(path);
  if (!device_) return ++last_sound_id;
  const ALuint buffer = BufferFor(path);
  ALuint source = 0;
  if (buffer != 0) alGenSources(1, &source);
  // Covers both failures, as without a buffer no source is asked for.
  if (source == 0) return 0;
  // The clamp keeps the square root below real. A pan of 0.6 places the source at (0.6, 0, -0.8),
  // a distance of 1.
  pan = std::clamp(pan, -1.0f, 1.0f);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_PITCH, pitch);
  alSourcef(source, AL_GAIN, gain * effects_volume_);
  // On a half circle in front of the listener, so that panning leaves the loudness alone.
  alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  alSourcePlay(source);
  // The voice keeps its gain without the effects volume, so that a later change of volume can be
  // worked out afresh: a gain of 0.5 at volume 0.5 sounds at 0.25, and returns to 0.5 at volume 1.
  voices_.push_back({++last_sound_id, source, buffer, gain});
  return last_sound_id;
}

void AudioEngine::StopEffect(SoundId id) {
  StopVoices([id](const Voice& voice) { return voice.id == id; });
}

void AudioEngine::StopAllEffects() {
  StopVoices([](const Voice&) { return true; });
}

void AudioEngine::PauseAllEffects() {
  for (const Voice& voice : voices_) alSourcePause(voice.source);
}

void AudioEngine::ResumeAllEffects() {
  for (const Voice& voice : voices_) {
    // Playing a source that is already playing would start it over from the beginning.
    if (StateOf(voice.source) == AL_PAUSED) alSourcePlay(voice.source);
  }
}

void AudioEngine::set_effects_volume(float volume) {
  effects_volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (const Voice& voice : voices_) alSourcef(voice.source, AL_GAIN, voice.gain * effects_volume_);
}

std::vector<int16_t> AudioEngine::Mix(int frames) {
  if (!device_ || chosen_output != EAudioOutput::kLoopback) return {};
  // Tops up the music queue before rendering, so a caller can mix without the scheduler running.
  Update();
  return device_->Mix(frames);
}

}  // namespace engine
