/*
 * Draws every number from one shared Mersenne Twister, so a seed fixes the whole sequence of
 * calls.
 */
#include "Engine/Base/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
  static std::mt19937 instance(std::random_device{}());
  return instance;
}

}  // namespace

void Random::Seed(uint32_t seed) { generator().seed(seed); }

// Dropping one of the 32 bits keeps the result from turning negative.
int Random::Next() { return static_cast<int>(generator()() >> 1); }

int Random::Int(int min, int max) {
  return std::uniform_int_distribution<int>(std::min(min, max), std::max(min, max))(generator());
}

float Random::Float(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(generator());
}

}  // namespace engine
