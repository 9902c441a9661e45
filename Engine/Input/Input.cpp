/*
 * Delivers touches, keys, text, wheel turns and acceleration to the running scene's listeners,
 * front to back. A touch is offered around only when it begins; its claimants are kept in fingers_
 * under its id and get its moves and its end or cancel. Keys, text and wheel turns stop at the
 * first listener that answers true. Handlers may change the tree or fingers_, so deliveries work
 * on copies.
 */
#include "Engine/Input/Input.h"

#include "Engine/Base/Dispatch.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Widget.h"

namespace engine {

Input::Input() = default;
Input::~Input() = default;

Input& Input::Shared() {
  static auto* const instance = new Input;
  return *instance;
}

// A snapshot, since handlers change the tree.
std::vector<Input::Target> Input::Targets() {
  std::vector<Target> targets;
  const Stage& stage = Stage::Shared();
  if (!stage.scene() || stage.switching()) return targets;
  stage.scene()->ForEachFrontToBack([&](Node& node) {
    for (const RefPtr<InputListener>& listener : node.listeners()) targets.push_back({&node, listener});
  });
  return targets;
}

// Asked right before a delivery, because an earlier handler may have disabled the listener or
// removed the node since the snapshot.
bool Input::Target::listening() const { return listener->enabled && node->running(); }

template <typename Handler, typename... Args>
void Input::OfferInTurn(Handler InputHandlers::*handler, const Args&... args) {
  Dispatch::Next();
  for (const Target& target : Targets()) {
    // The copy keeps the function alive if the handler replaces or clears itself while it runs.
    const Handler copy = (*target.listener).*handler;
    if (copy && target.listening() && copy(args...)) return;
  }
}

void Input::TouchBegan(Vec2 location, int id) {
  // An id that is still down gets its cancel first, so the old claimants are not left waiting when
  // the entry is overwritten.
  TouchCancelled(id);
  Dispatch::Next();
  if (Stage::Shared().switching()) return;
  const Touch touch{id, location, location, location};
  std::vector<Target> claimants;
  for (const Target& target : Targets()) {
    const auto began = target.listener->on_touch_began;
    // A listener that declines is passed over. One that claims without swallowing lets those below
    // claim too.
    if (!began || !target.listening() || !began(touch)) continue;
    claimants.push_back(target);
    if (target.listener->swallows_touches) break;
  }
  // Stored even with no claimants, so that on_any_touch still hears the moves and the end.
  fingers_[id] = {touch, std::move(claimants)};
  Broadcast(ETouchPhase::kBegan, touch);
}

void Input::TouchMoved(Vec2 location, int id) {
  const auto entry = fingers_.find(id);
  if (entry == fingers_.end()) return;
  // A touch at (10, 10) that moves to (13, 10) gets previous (10, 10) and so a delta of (3, 0).
  entry->second.touch.previous = std::exchange(entry->second.touch.location, location);
  // A copy, since a handler may cancel this touch and erase the entry during the loop.
  const Finger finger = entry->second;
  Dispatch::Next();
  for (const Target& target : finger.claimants) Call(target.listener->on_touch_moved, finger.touch);
  Broadcast(ETouchPhase::kMoved, finger.touch);
}

void Input::TouchEnded(Vec2 location, int id) {
  const auto entry = fingers_.find(id);
  if (entry == fingers_.end()) return;
  entry->second.touch.previous = std::exchange(entry->second.touch.location, location);
  Finish(id, ETouchPhase::kEnded);
}

void Input::TouchCancelled(int id) { Finish(id, ETouchPhase::kCancelled); }

// Starts from the first entry each time, because the handlers that a cancel runs may change
// fingers_ and spoil an iterator.
void Input::CancelTouches() {
  while (!fingers_.empty()) TouchCancelled(fingers_.begin()->first);
}

void Input::Finish(int id, ETouchPhase phase) {
  // Taken out before any handler runs, so a cancel from inside one finds nothing and no claimant
  // hears the end twice. An unknown id ends here.
  const auto entry = fingers_.extract(id);
  if (!entry) return;
  const Finger& finger = entry.mapped();
  Dispatch::Next();
  for (const Target& target : finger.claimants) {
    // A node that has left the scene since is not tapped any more.
    const bool ended = phase == ETouchPhase::kEnded && target.node->running();
    Call(ended ? target.listener->on_touch_ended : target.listener->on_touch_cancelled, finger.touch);
  }
  Broadcast(phase, finger.touch);
}

void Input::Broadcast(ETouchPhase phase, const Touch& touch) {
  for (const Target& target : Targets()) {
    if (target.listening()) Call(target.listener->on_any_touch, phase, touch);
  }
}

void Input::PressKey(EKey key) { OfferInTurn(&InputListener::on_key, key); }

void Input::TypeText(const std::string& utf8) { OfferInTurn(&InputListener::on_text, utf8); }

void Input::TurnWheel(Vec2 location, Vec2 notches) { OfferInTurn(&InputListener::on_wheel, location, notches); }

void Input::Accelerate(const Acceleration& acceleration) {
  Dispatch::Next();
  for (const Target& target : Targets()) {
    if (target.listening()) Call(target.listener->on_acceleration, acceleration);
  }
}

Widget* Input::WidgetAt(Vec2 location, bool swallowing_only) const {
  // Targets holds only nodes with a listener, so a widget without one is not found.
  for (const Target& target : Targets()) {
    auto* widget = dynamic_cast<Widget*>(target.node.get());
    if (widget && widget->TakesTouchAt(location) && (widget->swallows_touches() || !swallowing_only)) return widget;
  }
  return nullptr;
}

}  // namespace engine
