/*
 * Displaces the target by a fresh random offset at every step, measured from the position stored
 * at the start, so the offsets never pile up.
 */
#include "Classes/Shared/Tools/ShakeAction.h"

#include <cstdlib>

#include "Engine/Scene/Node.h"

using namespace engine;

namespace {

// From the C library's generator, which nothing here seeds: its whole range, 0 to 2^31 - 1, read as [0, 1).
float Between(float low, float high) {
  constexpr float kRange = 2147483648.0f;
  return low + (high - low) * (static_cast<float>(std::rand()) / kRange);
}

}  // namespace

ShakeAction* ShakeAction::create(float duration, float strength) {
  return createWithStrength(duration, strength, strength);
}

ShakeAction* ShakeAction::createWithStrength(float duration, float strength_x, float strength_y) {
  return Make<ShakeAction>(duration, Vec2{strength_x, strength_y});
}

void ShakeAction::Begin() { start_ = target()->position(); }

// Progress scales the reach: with a strength of 10 on an axis, the offset there stays within 5
// either way at progress 0.5.
void ShakeAction::Apply(float progress) {
  const float x = Between(-strength_.x, strength_.x);
  const float y = Between(-strength_.y, strength_.y);
  target()->set_position(start_ + Vec2{x, y} * progress);
}

void ShakeAction::OnStop(Node& node) { node.set_position(start_); }
