#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

constexpr std::array<ALCint, 7> kLoopbackFormat = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, 44100, 0};

// ALSA writes to stderr each step of the configuration it could not open: eight lines on a machine with no sound
// card. They belong in the log.
void LogAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format, ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log("ALSA: {}", text.data());
}

// The console is the game's: a start with no sound card says so once, in the game's words. OpenAL reads its level
// when it is first called, and a level the user set stays, for looking into a device that will not open.
void QuietenSoundLibraries() {
  static const bool quiet = [] {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(LogAlsa);
    return true;
  }();
  (void)quiet;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(bool loopback) {
  QuietenSoundLibraries();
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
