#include "Classes/Shared/Tools/ShakeAction.h"

#include "Engine/Base/Random.h"
#include "Engine/Scene/Node.h"

using namespace engine;

ShakeAction* ShakeAction::create(float duration, float strength) {
  return createWithStrength(duration, strength, strength);
}

ShakeAction* ShakeAction::createWithStrength(float duration, float strength_x, float strength_y) {
  return Make<ShakeAction>(duration, Vec2{strength_x, strength_y});
}

void ShakeAction::Begin() { start_ = target()->position(); }

void ShakeAction::Apply(float progress) {
  const float x = Random::Float(-strength_.x, strength_.x);
  const float y = Random::Float(-strength_.y, strength_.y);
  target()->set_position(start_ + Vec2{x, y} * progress);
}

void ShakeAction::OnStop(Node& node) { node.set_position(start_); }
