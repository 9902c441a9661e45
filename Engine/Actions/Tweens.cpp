/*
 * Builds the tweens that move, turn, scale, fade and tint a node, or feed a value to a setter.
 * Those that need only a start value go through Planned: its plan reads the node when the tween
 * begins and returns a function that sets the pose for a given progress. The movements share
 * Travel, which adds outside movement to that scheme. Flip and blink have classes of their own
 * because they must put something back when they stop.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <utility>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/ProgressTimer.h"

namespace engine::act {
namespace {

// A tween in two stages: given the node as it stands at the start, the plan answers the function that poses it.
template <typename Plan>
class PlannedTween : public Tween {
 public:
  PlannedTween(float seconds, Ease ease, Plan plan) : Tween(seconds, ease), plan_(std::move(plan)) {}

 private:
  // The plan runs again at each start, so a repeated MoveBy goes on from where the node then
  // stands. The pose holds the node by reference and is meant for that run only.
  void Begin() override { pose_ = plan_(*target()); }
  void Apply(float progress) override { pose_(progress); }

  Plan plan_;
  std::function<void(float)> pose_;
};

template <typename Plan>
Action* Planned(float seconds, Ease ease, Plan plan) {
  return Make<PlannedTween<Plan>>(seconds, ease, std::move(plan));
}

// Leads the node along `path(start, progress)`, and keeps whatever else has moved it since the last step.
template <typename Path>
Action* Travel(float seconds, Ease ease, Path path) {
  return Planned(seconds, ease, [path](Node& node) {
    return [&node, path, start = node.position(), last = node.position(), drift = Vec2{0, 0}](float t) mutable {
      // The gap between where the node is and where this tween last put it is other movement, and
      // it is summed for good. If the tween set x to 10 and the node is now at 13, drift is 3, and
      // a path value of 15 places it at 18. Paths must therefore be worked out from the start, not
      // from the current position.
      drift += node.position() - last;
      last = path(start, t) + drift;
      node.set_position(last);
    };
  });
}

// The clamp matters for eases that overshoot: 270 becomes 255 and -12 becomes 0, where a bare cast
// would wrap round.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// Undoes its squeeze when it is cut short, since it only borrows the node's scale.
class FlipAction : public Tween {
 public:
  FlipAction(float seconds, float degrees, Ease ease) : Tween(seconds, ease), degrees_(degrees) {}

 private:
  // Both begin as the untouched scale, so a stop in mid-turn restores it.
  void Begin() override { rest_ = final_ = target()->scale_x(); }
  void Apply(float progress) override {
    target()->set_scale_x(rest_ * std::cos(glm::radians(std::fmod(degrees_ * progress, 360.0f))));
    // Only a completed turn changes what OnStop writes. After 180 degrees a scale of 1 stays at
    // -1, which leaves the node mirrored.
    if (progress == 1) final_ = target()->scale_x();
  }
  void OnStop(Node& node) override { node.set_scale_x(final_); }

  float degrees_;
  float rest_ = 1;
  float final_ = 1;
};

class BlinkAction : public Tween {
 public:
  BlinkAction(float seconds, int times) : Tween(seconds), times_(static_cast<float>(times)) {}

 private:
  void Begin() override { was_visible_ = target()->visible(); }
  // Each cycle is hidden for its first half and shown for its second: with 2 blinks the node is
  // hidden up to 0.25 and shown until 0.5. Progress 1 falls on a hidden moment, so OnStop has to
  // restore the visibility.
  void Apply(float progress) override { target()->set_visible(glm::fract(progress * times_) > 0.5f); }
  void OnStop(Node& node) override { node.set_visible(was_visible_); }

  float times_;
  bool was_visible_ = true;
};

class DelayAction : public Tween {
 public:
  using Tween::Tween;

 private:
  // Nothing to pose; only the tween's running time is wanted.
  void Apply(float /*progress*/) override {}
};

}  // namespace

Action* Delay(float seconds) { return Make<DelayAction>(std::max(seconds, 0.0f)); }

Action* MoveTo(float seconds, Vec2 position, Ease ease) {
  return Travel(seconds, ease, [=](Vec2 start, float t) { return Lerp(start, position, t); });
}

Action* MoveBy(float seconds, Vec2 offset, Ease ease) {
  return Travel(seconds, ease, [=](Vec2 start, float t) { return start + offset * t; });
}

Action* JumpBy(float seconds, Vec2 offset, float height, int jumps, Ease ease) {
  return Travel(seconds, ease, [=](Vec2 start, float t) {
    // The arc runs from 0 to 1 once per jump, and 4 * arc * (1 - arc) peaks at 1 halfway. With 2
    // jumps, t = 0.25 is at full height and t = 0.5 is back on the line; at t = 1 the arc is 0, so
    // the node lands on the offset.
    const float arc = glm::fract(t * static_cast<float>(jumps));
    return start + offset * t + Vec2{0, height * 4 * arc * (1 - arc)};
  });
}

Action* ScaleTo(float seconds, float scale, Ease ease) { return ScaleTo(seconds, Vec2{scale, scale}, ease); }

Action* ScaleTo(float seconds, Vec2 scale, Ease ease) {
  return Planned(seconds, ease, [=](Node& node) {
    return [&node, from = node.scale_xy(), scale](float t) { node.set_scale(Lerp(from, scale, t)); };
  });
}

Action* RotateTo(float seconds, float degrees, Ease ease) {
  return Planned(seconds, ease, [=](Node& node) {
    // The remainder lies between -180 and 180, so the start is rewritten as an equal angle at most
    // half a turn from the target. From 350 to 10 the difference of -340 becomes 20, and the tween
    // runs from -10 to 10.
    const float from = degrees - std::remainder(degrees - node.rotation(), 360.0f);
    return [&node, from, degrees](float t) { node.set_rotation(Lerp(from, degrees, t)); };
  });
}

Action* RotateBy(float seconds, float degrees, Ease ease) {
  return Planned(seconds, ease, [=](Node& node) {
    // The angle is not wrapped, so 720 makes two full turns.
    return [&node, from = node.rotation(), degrees](float t) { node.set_rotation(from + degrees * t); };
  });
}

Action* FlipBy(float seconds, float degrees, Ease ease) { return Make<FlipAction>(seconds, degrees, ease); }

Action* FadeTo(float seconds, int opacity, Ease ease) {
  return Planned(seconds, ease, [to = static_cast<float>(opacity)](Node& node) {
    const float from = node.opacity();
    // Interpolating in float from the stored start and rounding only on the write keeps slow fades
    // from losing their small steps.
    return [&node, from, to](float t) { node.set_opacity(ToByte(Lerp(from, to, t))); };
  });
}

Action* FadeIn(float seconds, Ease ease) { return FadeTo(seconds, 255, ease); }

Action* FadeOut(float seconds, Ease ease) { return FadeTo(seconds, 0, ease); }

Action* TintTo(float seconds, Color color, Ease ease) {
  return Planned(seconds, ease, [to = glm::vec3(color.r, color.g, color.b)](Node& node) {
    const glm::vec3 from(node.color().r, node.color().g, node.color().b);
    return [&node, from, to](float t) {
      const glm::vec3 now = Lerp(from, to, t);
      node.set_color({ToByte(now.x), ToByte(now.y), ToByte(now.z)});
    };
  });
}

Action* Blink(float seconds, int times) { return Make<BlinkAction>(seconds, times); }

Action* ProgressTo(float seconds, float percent, Ease ease) {
  return Planned(seconds, ease, [=](Node& node) {
    // On any other kind of node the tween still takes its time but changes nothing.
    auto* timer = dynamic_cast<ProgressTimer*>(&node);
    return [timer, from = timer ? timer->percentage() : 0, percent](float t) {
      if (timer) timer->set_percentage(Lerp(from, percent, t));
    };
  });
}

Action* Animate(float seconds, float from, float to, std::function<void(float)> set, Ease ease) {
  // The start is the given value and not one read from the node, so a repeat begins at `from`
  // again.
  return Planned(seconds, ease, [=](Node&) { return [=](float t) { Call(set, Lerp(from, to, t)); }; });
}

}  // namespace engine::act
