/*
 * Squashes and stretches a node around its resting scale, as a short flourish, an endless loop or
 * the answer to a touch. Flattened adds its amount to the scale, while the touch methods multiply.
 * Where a widget is locked, it is disabled from the call until the chain ends or is stopped.
 */
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/ActionSteps.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

// How much wider and flatter a cute squash makes a node.
constexpr float kCuteAmount = 0.2f;
// The configured squash is timed in frames of this rate.
constexpr float kFramesPerSecond = 60;

// Wider and flatter by the same amount.
Vec2 Flattened(Vec2 rest, float amount) { return rest + Vec2{amount, -amount}; }

// Takes 0.6 seconds. From {1, 1} with 0.2 it goes to {1.2, 0.8} and back; from {0.5, 0.5} to {0.7,
// 0.3}, so small nodes deform more.
Action* Cute(Vec2 rest, float amount) {
  return Sequence(ScaleTo(0.3f, Flattened(rest, amount), ease::kBackIn), ScaleTo(0.3f, rest, ease::kBackOut));
}

}  // namespace

// Ends at scale 1 whatever the node had before, and takes no lock.
void ActionCollection::NodeCute(Node* node, Action* call) {
  if (Prepare(node)) Run(node, Cute({1, 1}, kCuteAmount), call);
}

// Without `stop`, an earlier chain may still hold the lock; this one then takes none, and the
// earlier one gives it back.
void ActionCollection::NodeCute(Node* node, const Callback& done, bool stop) {
  if (Prepare(node, stop)) Run(node, Cute(node->scale_xy(), kCuteAmount), Finish(done, LockWidget(node)));
}

void ActionCollection::NodeCute(Node* node, float delay, const Callback& done) {
  if (Prepare(node)) Run(node, Delay(delay), Cute(node->scale_xy(), kCuteAmount), Finish(done, LockWidget(node)));
}

void ActionCollection::NodeCuteLightly(Node* node, const Callback& done, bool lock) {
  if (Prepare(node)) Run(node, Cute(Vec2(node->scale()), 0.05f), Finish(done, LockWidget(node, lock)));
}

// A node at 1 goes to {1.1, 0.9}, then {0.92, 1.08}, then back, in 0.38 seconds.
void ActionCollection::NodeCuteQuickly(Node* node, const Callback& done) {
  if (!Prepare(node)) return;
  const Vec2 rest(node->scale());
  Run(node, ScaleTo(0.16f, Flattened(rest, 0.1f), ease::kExpoOut),
      ScaleTo(0.12f, Flattened(rest, -0.08f), ease::kExpoOut), ScaleTo(0.1f, rest, ease::kBackOut),
      Finish(done, LockWidget(node)));
}

// The two tweens share the period 40 to 60, and the pause is added after each round.
void ActionCollection::NodeCuteForever(Node* node, float amount, float period, float pause) {
  if (!Prepare(node)) return;
  const Vec2 rest = node->scale_xy();
  node->RunAction(Forever(ScaleTo(0.4f * period, Flattened(rest, amount), ease::kBackIn),
                          ScaleTo(0.6f * period, rest, ease::kBounceOut), Delay(pause)));
}

void ActionCollection::NodeConfigCute(Node* node, float delay, const Callback& done) {
  if (!Prepare(node)) return;
  // step(5, 0.3f) takes 5/60, about 0.08 seconds, and leads from {1, 1} to {1.3, 0.7}.
  const auto step = [rest = node->scale_xy()](float frames, float amount, Ease curve = ease::kSineInOut) {
    return ScaleTo(frames / kFramesPerSecond, Flattened(rest, amount), curve);
  };
  Run(node, Delay(delay), step(5, 0.3f, ease::kSineOut), step(7, -0.2f, ease::kSineOut), step(8, 0.25f), step(5, -0.1f),
      step(5, 0.1f), step(5, -0.05f), step(5, 0.03f), step(6, 0), Do(done));
}

// Grows from the present scale. The end and the cancel are given `rest`, because by then the node
// is enlarged.
void ActionCollection::NodeTouchBegin(Node* node, const Callback& done) {
  if (Prepare(node)) Run(node, ScaleTo(0.2f, node->scale_xy() * 1.1f, ease::kExpoOut), Do(done));
}

// The shares add up to 1, so the whole takes kTotal.
void ActionCollection::NodeTouchEnd(Node* node, const Callback& done, Vec2 rest) {
  if (!Prepare(node)) return;
  constexpr float kTotal = 0.4f;
  Run(node,
      Squashes(rest, {{0.10f * kTotal, {0.85f, 1.15f}, ease::ElasticIn()},
                      {0.10f * kTotal, {0.92f, 1.08f}, ease::RateIn(1.2f)},
                      {0.20f * kTotal, {1.08f, 0.92f}, ease::RateOut(1.2f)},
                      {0.15f * kTotal, {0.97f, 1.03f}, ease::RateIn(1)},
                      {0.15f * kTotal, {1.03f, 0.97f}, ease::RateOut(1)},
                      {0.30f * kTotal, {1, 1}, ease::ElasticOut()}}),
      Do(LockWidget(node)), Do(done));
}

// The lock is released before `done`, which therefore finds the widget enabled.
void ActionCollection::NodeTouchCancel(Node* node, const Callback& done, Vec2 rest) {
  if (Prepare(node)) Run(node, ScaleTo(0.2f, rest, ease::kExpoIn), Do(LockWidget(node)), Do(done));
}

// Measured from `rest`, so repeated touches do not shrink the node further.
void ActionCollection::NodeTouchBegin2(Node* node, const Callback& done, Vec2 rest) {
  if (Prepare(node)) Run(node, ScaleTo(0.2f, rest * 0.9f, ease::kSineIn), Do(done));
}

// With `lock` false the widget stays enabled and the unlocking step does nothing.
void ActionCollection::NodeTouchEnd2(Node* node, const Callback& done, Vec2 rest, bool lock) {
  if (!Prepare(node)) return;
  Run(node, ScaleTo(0.11f, rest * 1.1f, ease::kBackOut), ScaleTo(0.09f, rest, ease::kSineIn),
      Do(LockWidget(node, lock)), Do(done));
}

void ActionCollection::NodeTouchCancel2(Node* node, const Callback& done, Vec2 rest, bool lock) {
  if (Prepare(node)) Run(node, ScaleTo(0.2f, rest, ease::kSineOut), Do(LockWidget(node, lock)), Do(done));
}
