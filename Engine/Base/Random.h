#pragma once

#include <cstdint>

namespace engine {

// The one source of chance. It starts from the device's entropy unless it is seeded.
class Random {
 public:
  static void Seed(uint32_t seed);

  // From 0 to INT_MAX.
  static int Next();
  // Both ends included, in either order.
  static int Int(int min, int max);
  static float Float(float min = 0.0f, float max = 1.0f);
};

}  // namespace engine
