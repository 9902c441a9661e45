#include "Engine/Render/Device.h"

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

}  // namespace engine
