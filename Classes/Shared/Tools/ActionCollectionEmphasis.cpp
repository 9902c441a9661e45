#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ActionSteps.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

// Swings to either side, a degree less each time, and comes to rest.
Action* Swing(float angle, float step_time) {
  std::vector<Action*> swings;
  for (int lost = 0; static_cast<float>(lost) < angle; ++lost) {
    swings.push_back(RotateTo(step_time, angle - static_cast<float>(lost)));
    swings.push_back(RotateTo(step_time, static_cast<float>(lost) - angle));
  }
  swings.push_back(RotateTo(step_time, 0));
  return Sequence(swings);
}

Action* Wobble() { return Swing(4, 0.1f); }

// How high a jump goes by default, in points.
constexpr float kJumpHeight = 25;

Action* Times(int times, Action* action) {
  return times == ActionCollection::kForever ? Forever(action) : Repeat(times, action);
}

}  // namespace

void ActionCollection::JeteNode(Node* node, bool forever, float delay) {
  JeteNode3(node, kJumpHeight, 0.24f, forever, delay);
}

void ActionCollection::JeteNode3(Node* node, float height, float half_time, bool forever, float delay) {
  if (!Prepare(node)) return;
  RunLoop(node, forever, Delay(delay), MoveBy(half_time, {0, height}, ease::kExpoIn),
          MoveBy(half_time, {0, -height}, ease::kBounceOut));
}

void ActionCollection::JeteNode3Scale(Node* node, float base, float peak, float half_time, bool forever, float delay,
                                      bool stop) {
  if (!Prepare(node, stop)) return;
  node->set_scale(base);
  RunLoop(node, forever, Delay(delay), ScaleTo(half_time, peak, ease::kExpoIn),
          ScaleTo(half_time, base, ease::kBounceOut));
}

void ActionCollection::JeteNode2Angle(Node* node, bool forever, float delay, bool stop, Action* call) {
  if (!Prepare(node, stop)) return;
  node->set_rotation(0);
  Action* rise = MoveBy(0.5f, {0, kJumpHeight}, ease::kExpoIn);
  Action* drop = MoveBy(0.5f, {0, -kJumpHeight}, ease::kBounceOut);
  // A missing call would end the endless chain at the top of the jump, so that every turn rose again without coming
  // down and the node climbed off the screen; it stands aside for a step that does nothing.
  node->RunAction(forever ? Forever(Delay(delay), rise, call ? call : Do({}), Together(drop, Wobble()))
                          : Sequence(Delay(delay), rise, drop, call));
}

void ActionCollection::RockNode(Node* node, float angle, bool forever, float step_time, bool stop) {
  // Callers should pass a node; a missing one is passed over rather than followed into a crash.
  if (!Prepare(node, stop)) return;
  node->set_rotation(0);
  node->RunAction(forever ? Forever(RotateTo(step_time, angle), RotateTo(step_time, -angle)) : Swing(angle, step_time));
}

void ActionCollection::PingpongNode(Node* node, Vec2 target, float delay, const Callback& done) {
  if (Prepare(node)) Run(node, Delay(delay), act::MoveTo(0.5f, target, ease::kBounceOut), Do(done));
}

void ActionCollection::BlinkNode(Node* node, int times, bool forever) {
  if (Prepare(node)) RunLoop(node, forever, Blink(0.5f, times));
}

void ActionCollection::PulseNode(Node* node, float scale_a, float scale_b, float period, bool forever, float delay,
                                 bool stop, const Callback& done) {
  if (!Prepare(node, stop)) return;
  RunLoop(node, forever, Delay(delay), ScaleTo(0.4f * period, scale_a, ease::kExpoIn),
          ScaleTo(0.6f * period, scale_b, ease::kExpoOut), Do(done));
}

void ActionCollection::ScaleNode(Node* node, float scale_a, float scale_b, float period, bool forever, bool stop,
                                 Action* call) {
  if (!Prepare(node, stop)) return;
  RunLoop(node, forever, ScaleTo(0.4f * period, scale_a), ScaleTo(0.6f * period, scale_b), call);
}

void ActionCollection::ScaleAvgNode(Node* node, float amount, float period, bool forever, bool stop,
                                    const Callback& done) {
  if (!Prepare(node, stop)) return;
  const Vec2 rest = node->scale_xy();
  RunLoop(node, forever, ScaleTo(period / 2, rest + amount), ScaleTo(period / 2, rest), Do(done));
}

void ActionCollection::BulgeNode(Node* node, float scale, Action* call) {
  if (Prepare(node)) Run(node, ScaleTo(0.5f, scale, ease::kBackOut), call);
}

void ActionCollection::BulgeNode(Node* node, float start, float target, Action* call) {
  BulgeNode(node, Vec2(start), Vec2(target), call);
}

void ActionCollection::BulgeNode(Node* node, Vec2 start, Vec2 target, Action* call) {
  if (!Prepare(node)) return;
  node->set_scale(start);
  Run(node, ScaleTo(0.5f, target, ease::kBackOut), call);
}

void ActionCollection::BulgeNodeReverse(Node* node, float target, float start, Action* call) {
  if (!Prepare(node)) return;
  node->set_scale(start);
  Run(node, ScaleTo(0.4f, target, ease::kBackIn), call);
}

void ActionCollection::SwapSlot(Node* a, Node* b, const Callback& done) {
  if (!a || !b) return;
  a->StopAllActions();
  b->StopAllActions();
  Run(a, Together(act::MoveTo(0.5f, b->position(), ease::kBackInOut), Wobble()));
  Run(b, Together(act::MoveTo(0.5f, a->position(), ease::kBackInOut), Wobble()), Do(done));
}

void ActionCollection::FadeInNode(Node* node, bool from_zero, float duration, Action* call, bool stop) {
  if (!Prepare(node, stop)) return;
  node->set_visible(true);
  if (from_zero) node->set_opacity(0);
  Run(node, FadeIn(duration), call);
}

void ActionCollection::FadeOutNode(Node* node, float duration, Action* call, bool stop) {
  if (Prepare(node, stop)) Run(node, FadeOut(duration), call);
}

void ActionCollection::FadeInOut(Node* node, int times, bool from_zero, float duration, bool stop) {
  FadeFromTo(node, 0, 255, from_zero, times, duration, stop);
}

void ActionCollection::FadeFromTo(Node* node, int opacity_a, int opacity_b, bool set_first, int times, float duration,
                                  bool stop) {
  if (!Prepare(node, stop)) return;
  const auto a = static_cast<uint8_t>(opacity_a);
  const auto b = static_cast<uint8_t>(opacity_b);
  if (set_first) node->set_opacity(a);
  node->RunAction(Times(times, Sequence(FadeTo(duration, b), FadeTo(duration, a))));
}

void ActionCollection::FadeInScaleNode(Node* node, float start, float target, float duration, const Callback& done,
                                       float delay, bool stop) {
  if (!Prepare(node, stop)) return;
  node->set_visible(true);
  node->set_scale(start);
  node->set_opacity(0);
  Run(node, Delay(delay), Together(FadeIn(duration), ScaleTo(duration, target)), Do(done));
}

void ActionCollection::FadeInMoveNode(Node* node, Vec2 offset, float duration, const Callback& done, float delay,
                                      bool stop) {
  if (!Prepare(node, stop)) return;
  const Vec2 rest = node->position();
  node->set_visible(true);
  node->set_position(rest + offset);
  node->set_opacity(0);
  Run(node, Delay(delay), Together(FadeIn(duration), MoveBy(duration, -offset)), SetPosition(rest), Do(done));
}

void ActionCollection::FadeOutMoveNode(Node* node, Vec2 offset, float duration, const Callback& done, float delay,
                                       bool stop) {
  if (!Prepare(node, stop)) return;
  node->set_visible(true);
  Run(node, Delay(delay), Together(FadeOut(duration), MoveBy(duration, offset)), SetPosition(node->position()),
      SetOpacity(node->opacity()), Hide(), Do(done));
}
