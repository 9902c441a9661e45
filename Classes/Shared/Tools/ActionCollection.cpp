#include "Classes/Shared/Tools/ActionCollection.h"

#include "Classes/Shared/Tools/ActionSteps.h"
#include "Classes/Shared/Tools/SharedInstance.h"

using namespace engine;
using namespace engine::act;
using namespace steps;

namespace {

SharedInstance<ActionCollection> instance;

// How long a node takes to slide in or out, in seconds.
constexpr float kSlideSeconds = 0.5f;

}  // namespace

ActionCollection& ActionCollection::SharedActionCollection() { return instance.Get(); }

void ActionCollection::PurgeActionCollection() { instance.Purge(); }

void ActionCollection::DelayTimeFunc(Node* node, float seconds, const Callback& callback) {
  DelayTimeFunc(node, seconds, Do(callback));
}

void ActionCollection::DelayTimeFunc(Node* node, float seconds, Action* call) {
  // Callers should pass a node, but a screen or a view that is already gone must not take the game down with it.
  if (node) Run(node, Delay(seconds), call);
}

void ActionCollection::SetNodePostion(Node* node, Vec2 position) {
  if (Prepare(node)) node->set_position(position);
}

void ActionCollection::MoveTo(Node* node, Vec2 start, Vec2 target, float delay, const Callback& done, float duration) {
  if (!Prepare(node)) return;
  node->set_visible(true);
  node->set_position(start);
  Run(node, Delay(delay), act::MoveTo(duration, target, ease::kBackIn), Do(done));
}

void ActionCollection::MoveTo2(Node* node, Vec2 target, float delay, float duration) {
  if (Prepare(node)) Run(node, Delay(delay), act::MoveTo(duration, target, ease::kExpoOut));
}

void ActionCollection::MoveTo3(Node* node, Vec2 start, Vec2 target, float delay, bool stop, const Callback& done,
                               float duration) {
  if (!Prepare(node, stop)) return;
  node->set_visible(true);
  node->set_position(start);
  Run(node, Delay(delay), act::MoveTo(duration, target, ease::kBackOut), Do(done));
}

void ActionCollection::NodeIn(Node* node, Vec2 start, Vec2 target, float delay, const Callback& done) {
  if (!Prepare(node)) return;
  node->set_position(start);
  Run(node, Delay(delay), SetPosition(start), act::MoveTo(kSlideSeconds, target, ease::kExpoOut), Do(done));
}

void ActionCollection::NodeOut(Node* node, Vec2 target, const Callback& done) {
  if (Prepare(node)) Run(node, act::MoveTo(kSlideSeconds, target, ease::kExpoIn), Do(done));
}

void ActionCollection::MoveToSmooth(Node* node, float duration, Vec2 start, Vec2 start_scale, Vec2 target,
                                    Vec2 target_scale, const Callback& done) {
  if (!Prepare(node)) return;
  node->set_position(start);
  node->set_scale(start_scale);
  Run(node, Together(act::MoveTo(duration, target), ScaleTo(duration, target_scale)), Do(done));
}

void ActionCollection::MoveOut(Node* node, Vec2 target, const Callback& done) {
  if (Prepare(node))
    Run(node, Together(act::MoveTo(kSlideSeconds, target, ease::kExpoIn), FadeOut(kSlideSeconds)), Do(done));
}
