/*
 * Moves nodes about: pop-ups that appear, hold and drift away, drops, flights to a target, shakes,
 * and progress timers. Longer shows are built by handing the next stage to the previous one as its
 * callback. CollectNodeSprite joins most of these pieces: sprites burst out of a source, float,
 * and fly to a target one by one. Several methods leave the node's running actions alone on
 * purpose, because a delayed flight waits among them.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ActionSteps.h"
#include "Classes/Shared/Tools/ShakeAction.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

// The default-length bent flight of 25 steps lasts 25/45, about 0.56 seconds.
constexpr float kStep = 1.0f / 45;
// How far a node drifts as it fades away, in points, and in how many seconds.
constexpr float kDriftDistance = 30;
constexpr float kDriftSeconds = 0.5f;
// What a flying node shrinks to, as a share of its scale at take-off.
constexpr float kLandingScale = 0.8f;

void DriftAway(Node* node, const Callback& done, bool up) {
  ActionCollection::SharedActionCollection().FadeOutMoveNode(node, {0, up ? kDriftDistance : -kDriftDistance},
                                                             kDriftSeconds, done, 0, true);
}

// The call that holds the node for a while and then lets it drift away.
Callback HoldAndDrift(Node* node, float hold, const Callback& done, bool up) {
  // The node is held by a bare pointer, so the call belongs in a chain of that same node.
  return [=] { node->RunAction(After(hold, [=] { DriftAway(node, done, up); })); };
}

// After the delay, stops whatever the node runs and starts the flight that `plan` makes for where the target is then.
// If the target has gone the node flies on the spot, so that the caller still hears of the end. The goal is measured
// from the parent's origin, where its children stand: measured from its anchor, a flight would miss by that much.
template <typename Plan>
void Fly(Node* node, Node* target, float delay, const Callback& done, Plan plan) {
  // With either node missing at the call, nothing runs and `done` is not called.
  if (!node || !target) return;
  // The wait is an action of the node and stops nothing, so the node can go on floating until
  // take-off. Stopping the node's actions during the wait cancels the flight as well.
  node->RunAction(After(delay, [node, target = WeakPtr<Node>(target), done, plan] {
    const bool can_aim = target.get() && node->parent();
    // Worked out after the delay, so a target that has moved meanwhile is still hit.
    const Vec2 goal = can_aim ? node->parent()->ConvertToNodeSpace(target.get()->WorldPosition()) : node->position();
    node->set_visible(true);
    // Has to come before Run, or it would stop the flight too.
    node->StopAllActions();
    Run(node, plan(goal), Do(done));
  }));
}

}  // namespace

// Grows for 0.3 seconds, stays for `hold`, then drifts up or down while fading. `done` is handed
// on to the drift.
void ActionCollection::NodeScaleInOut(Node* node, float start_scale, float end_scale, float hold, const Callback& done,
                                      bool up) {
  if (!Prepare(node)) return;
  node->set_visible(true);
  node->set_scale(start_scale);
  Run(node, ScaleTo(0.3f, end_scale), After(hold, [=] { DriftAway(node, done, up); }));
}

void ActionCollection::NodeInOut(Node* node, float hold, const Callback& done, bool up) {
  FadeInScaleNode(node, 0, 1, 0.3f, HoldAndDrift(node, hold, done, up), 0, true);
}

void ActionCollection::NodeInOut2(Node* node, float hold, const Callback& done) {
  // The cast also gives null for a null node, which then goes to NodeInOut.
  auto* widget = dynamic_cast<Widget*>(node);
  if (!widget) return NodeInOut(node, hold, done, true);
  // A delay of 0 starts at once; a negative one would bring in the default of a full second.
  UIRewardBtnEaseIn(widget, 0, false, HoldAndDrift(node, hold, done, true));
}

void ActionCollection::NodeInOut3(Node* node, float hold, const Callback& done) {
  auto* widget = dynamic_cast<Widget*>(node);
  if (!widget) return NodeInOut(node, hold, done, true);
  // The button is locked only while it enters. The lock is released before the hold begins.
  UIBtnEaseIn(widget, 0, true, false, HoldAndDrift(node, hold, done, true));
}

// Falls from `height` above its place in 3 steps and then bounces for 19, about 0.49 seconds in
// all. Scale, opacity and height are read before the lines below change them, so the node must
// stand at its resting place at the call.
void ActionCollection::NodeFalling(Node* node, float height, float delay, const Callback& done) {
  if (!Prepare(node)) return;
  const Vec2 rest = node->scale_xy();
  const int opacity = node->opacity();
  const float y = node->position_y();
  node->set_visible(false);
  node->set_opacity(0);
  node->set_position_y(y + height);
  Run(node, Delay(delay), Show(),
      Together(ScaleTo(3 * kStep, rest * Vec2{0.9f, 1.1f}), FadeIn(3 * kStep), MoveBy(3 * kStep, {0, -height})),
      Squashes(rest, {{2 * kStep, {1.3f, 0.7f}},
                      {4 * kStep, {0.9f, 1.1f}, ease::kSineOut},
                      {4 * kStep, {1.05f, 0.95f}, ease::kSineOut},
                      {4 * kStep, {0.98f, 1.02f}, ease::kSineOut},
                      {5 * kStep, {1, 1}, ease::kSineOut}}),
      SetOpacity(opacity), Do([node, y] { node->set_position_y(y); }), Do(done));
}

// `start_scale` is an absolute scale, and the node grows from it to the scale it had at the call.
// The landing point is picked at random in `area` at once, not after the delay.
void ActionCollection::MoveAppearNode(Node* node, Vec2 start, Rect area, float start_scale, float delay,
                                      const Callback& done) {
  if (!Prepare(node)) return;
  const float full = node->scale();
  node->set_visible(false);
  node->set_scale(start_scale);
  node->set_position(start);
  const float x = area.min_x() + Random::Float(0, area.size.width);
  const float y = area.min_y() + Random::Float(0, area.size.height);
  constexpr float kSeconds = 15 * kStep;
  Run(node, Delay(delay), Show(), SetOpacity(0),
      Together(FadeIn(kSeconds), act::MoveTo(kSeconds, {x, y}, ease::kQuadInOut),
               ScaleTo(kSeconds, full, ease::kBackOut)),
      Do(done));
}

// One round rises by the full height of `range`, up to half its width to either side, and returns,
// in 80/45, about 1.78 seconds. The last step calls the method again instead of looping, so that
// each round draws a new top. It does not stop the node's other actions, since the flight that
// CollectNodeSprite has set waits among them.
void ActionCollection::FloatIdleNode(Node* node, Size range) {
  if (!node) return;
  node->set_visible(true);
  const Vec2 rest = node->position();
  const Vec2 top = rest + Vec2{Random::Float(-range.width / 2, range.width / 2), range.height};
  // The next round reads its resting place from the node, so it must be back exactly, or small
  // errors would add up.
  Run(node, act::MoveTo(40 * kStep, top, ease::kSineInOut), act::MoveTo(40 * kStep, rest, ease::kSineInOut),
      SetPosition(rest), Do([=] { SharedActionCollection().FloatIdleNode(node, range); }));
}

void ActionCollection::FlyToNode(Node* node, Node* target, float delay, const Callback& done, int steps) {
  // The plan runs at take-off, so the node shrinks from the scale it has then.
  Fly(node, target, delay, done, [node, seconds = static_cast<float>(steps) * kStep](Vec2 goal) {
    return Together(act::MoveTo(seconds, goal, ease::kCircleIn),
                    ScaleTo(seconds, node->scale() * kLandingScale, ease::kQuartIn));
  });
}

void ActionCollection::FlyBendToNode(Node* node, Node* target, float delay, const Callback& done, bool curve,
                                     bool fixed_time) {
  Fly(node, target, delay, done, [=](Vec2 goal) {
    // Up to this many points a flight takes the least steps; a longer one takes as many more as its length.
    constexpr int kLeastSteps = 25;
    constexpr int kLeastStepsDistance = 300;
    const Vec2 way = goal - node->position();
    // A way of 600 points gives 600 * 25 / 300 = 50 steps, about 1.11 seconds. One of 100 gives 8
    // and is raised to 25.
    const int steps =
        fixed_time ? kLeastSteps
                   : std::max(static_cast<int>(glm::length(way) * kLeastSteps / kLeastStepsDistance), kLeastSteps);
    const float seconds = static_cast<float>(steps) * kStep;
    // The bend comes from easing the two axes differently.
    return Together(MoveBy(seconds, {way.x, 0}, curve ? ease::kBackInOut : ease::kExpoIn),
                    MoveBy(seconds, {0, way.y}, curve ? ease::kNone : ease::kBackIn),
                    ScaleTo(seconds, kLandingScale, ease::kQuartIn));
  });
}

// Returns an estimate of the seconds until the last sprite has landed, or 0 when a node is
// missing. With a count of 0 or less there are no sprites and `done` is not called.
float ActionCollection::CollectNodeSprite(Node* source, Node* layer, const std::string& image, int count,
                                          float interval, Rect area, Size float_range, float hold, Node* target,
                                          const std::function<void(int index)>& arrived, const Callback& done,
                                          float /*unused*/, float item_scale, int steps) {
  if (!source || !target || !layer) return 0;
  const Vec2 half = source->content_size().center() * source->scale_xy();
  const Vec2 centre = layer->ConvertToNodeSpace(source->ConvertToWorldSpace({0, 0}) + half);
  // `area` is given in the coordinates of the source's position and is moved along to the layer.
  // With the source at {100, 50} and its centre in the layer at {400, 300}, an origin of {80, 30}
  // becomes {380, 280}.
  area.origin += centre - source->position();
  const float burst_time = static_cast<float>(std::max(count, 0)) * interval;
  // The sprites burst out at a share of their own scale.
  constexpr float kBurstScale = 0.4f;
  // The time that the caller is told of leaves this much for the last flight.
  constexpr float kLastFlightSteps = 50;

  for (int i = 0; i < count; ++i) {
    // A picture that does not load leaves the sprite empty: the counters still have to move.
    Sprite* item = Sprite::Create();
    item->LoadPicture(image);
    item->set_scale(item_scale);
    layer->AddChild(item);
    const float turn = static_cast<float>(i) * interval;
    // Must come before FlyToNode: it stops all the node's actions and would take the waiting
    // flight with them.
    MoveAppearNode(item, centre, area, kBurstScale * item_scale, turn,
                   [=] { SharedActionCollection().FloatIdleNode(item, float_range); });
    const auto land = [=] {
      Call(arrived, i);
      item->RemoveFromParent();
      // The flights leave in order of index and last equally long, so the last index stands for
      // the last landing.
      if (i == count - 1) Call(done);
    };
    // With 5 sprites, an interval of 0.1 and a hold of 1, the first appears at 0 and leaves at 1.5
    // seconds, the last at 0.4 and 1.9.
    FlyToNode(item, target, burst_time + turn + hold, land, steps);
  }
  // For the same numbers this is 2 * 0.5 + 1 + 50/45, about 3.11 seconds.
  return 2 * burst_time + hold + kLastFlightSteps * kStep;
}

void ActionCollection::VibrateNode(Node* node, Vec2 rest) {
  if (!Prepare(node)) return;
  node->set_position(rest);
  // The jumps end 4 points to the side, so the node is put back. As `rest` comes from the caller,
  // calls in quick succession do not push it away.
  Run(node, JumpBy(0.1f, {4, 0}, 6, 2), SetPosition(rest));
}

// Other actions of the node run on, but at the end it returns to where it stood at the call.
void ActionCollection::ShakeNode(Node* node, float duration, Vec2 strength, const Callback& done) {
  if (!node) return;
  Run(node, ShakeAction::createWithStrength(duration, strength.x, strength.y), SetPosition(node->position()), Do(done));
}

void ActionCollection::WobbleNoder(Node* node, float duration, const Callback& done) {
  if (!node) return;
  const auto sway = [duration](float shares, float x, Ease curve = ease::kQuadInOut) {
    return MoveBy(shares * duration / 31, {x, 0}, curve);
  };
  // The shares add up to 31, so the whole takes `duration`, and the offsets add up to 0, so the
  // node ends where it began.
  Run(node, sway(4, 6, ease::kQuadOut), sway(7, -11), sway(6, 9), sway(5, -7), sway(4, 5), sway(3, -3), sway(2, 1),
      SetPosition(node->position()), Do(done));
}

ProgressTimer* ActionCollection::AddProgressTimer(Node* parent, Sprite* sprite, Vec2 position, bool reverse,
                                                  float percentage) {
  if (!Verify(parent && sprite)) return nullptr;
  ProgressTimer* timer = ProgressTimer::Create(sprite);
  timer->set_reversed(reverse);
  timer->set_position(position);
  timer->set_percentage(percentage);
  parent->AddChild(timer);
  return timer;
}

void ActionCollection::RunProgressTimer(ProgressTimer* timer, float from, float to, float duration,
                                        const Callback& done, int tag) {
  if (!Verify(timer)) return;
  // Ends an earlier run, which would otherwise drive the percentage as well; its `done` is then
  // not called.
  timer->StopAllActions();
  timer->set_percentage(from);
  timer->RunAction(Tagged(tag, Sequence(ProgressTo(duration, to), Do(done))));
}

ProgressTimer* ActionCollection::RunProgressTimer(Node* parent, Sprite* sprite, Vec2 position, float from, float to,
                                                  float duration, const Callback& done, bool reverse, float percentage,
                                                  int tag) {
  ProgressTimer* timer = AddProgressTimer(parent, sprite, position, reverse, percentage);
  // `from` replaces `percentage` right away, so the latter does not show here.
  if (timer) RunProgressTimer(timer, from, to, duration, done, tag);
  return timer;
}

void ActionCollection::PauseProgressTimer(ProgressTimer* timer) {
  if (Verify(timer)) timer->Pause();
}

void ActionCollection::ResumeProgressTimer(ProgressTimer* timer) {
  if (Verify(timer)) timer->Resume();
}

// Drops the chain together with its last step, so the `done` given to RunProgressTimer is not
// called.
void ActionCollection::StopProgressTimer(ProgressTimer* timer) {
  if (Verify(timer)) timer->StopAllActions();
}
