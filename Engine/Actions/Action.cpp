#include "Engine/Actions/Action.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Thirty frames of 1/60 s must end a tween of 0.5 s, however they round.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Action::Start(Node& target) {
  Stop();
  target_ = &target;
  OnStart();
}

float Action::Step(float dt) { return target_ ? OnStep(dt) : dt; }

void Action::Stop() {
  if (Node* target = std::exchange(target_, nullptr)) OnStop(*target);
}

void Tween::OnStart() {
  elapsed_ = 0;
  Begin();
}

float Tween::OnStep(float dt) {
  elapsed_ += dt;
  if (elapsed_ + kTimeTolerance < duration_) {
    Apply(ease_(static_cast<float>(elapsed_ / duration_)));
    return 0;
  }
  Apply(1);
  Stop();
  return std::clamp(static_cast<float>(elapsed_ - duration_), 0.0f, std::max(dt, 0.0f));
}

}  // namespace engine
