#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

namespace engine {
namespace {

constexpr std::array<ALCint, 7> kLoopbackFormat = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, 44100, 0};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(bool loopback) {
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat.data() : nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<AudioDevice>(device, context);
}

AudioDevice::~AudioDevice() {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::vector<int16_t> AudioDevice::Mix(int frames) {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(device_, samples.data(), frames);
  return samples;
}

}  // namespace engine
