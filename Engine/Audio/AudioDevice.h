#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The open sound device with its current context.
class AudioDevice {
 public:
  // Null when the machine has no such device.
  static std::unique_ptr<AudioDevice> Open(bool loopback);

  AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  std::vector<int16_t> Mix(int frames);

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

}  // namespace engine
