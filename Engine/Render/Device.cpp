/*
 * Keeps the current device, with a null device to stand in for none, and a counter that every
 * set_current raises, even for the same device.
 */
#include "Engine/Render/Device.h"

#include <string_view>

#include "Engine/Base/Log.h"

namespace engine {
namespace {

Device* current_device = nullptr;
unsigned current_generation = 1;

}  // namespace

Device& Device::Current() {
  static auto* const null_device = new Device;
  return current_device ? *current_device : *null_device;
}

void Device::set_current(Device* device) {
  current_device = device;
  ++current_generation;
}

unsigned Device::generation() { return current_generation; }

void CheckDeviceError(std::source_location where) {
  const unsigned error = Device::Current().TakeError();
  if (error == 0) return;
  std::string_view function = where.function_name();
  // Cuts "void engine::GlDevice::Finish()" down to "Finish": first the parameters go, then
  // everything up to the last colon or space.
  function = function.substr(0, function.find('('));
  function = function.substr(function.find_last_of(": ") + 1);
  LogError("OpenGL error 0x{:04X} in {} {} {}\n", error, where.file_name(), function, where.line());
}

}  // namespace engine
