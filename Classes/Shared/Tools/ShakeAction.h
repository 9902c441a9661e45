#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Geometry.h"

// Jitters a node about the place where it stood, ever more strongly, and puts it back there when it ends or is
// stopped.
class ShakeAction : public engine::Tween {
 public:
  static ShakeAction* create(float duration, float strength);
  static ShakeAction* createWithStrength(float duration, float strength_x, float strength_y);

  ShakeAction(float duration, engine::Vec2 strength) : Tween(duration), strength_(strength) {}

 private:
  void Begin() override;
  void Apply(float progress) override;
  void OnStop(engine::Node& node) override;

  engine::Vec2 start_{0, 0};
  engine::Vec2 strength_;
};
