#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Ref.h"
#include "Engine/Input/Touch.h"

namespace engine {

enum class EKey : int { kBack, kEnter, kBackspace };

// In units of gravity.
struct Acceleration {
  float x = 0, y = 0, z = 0;
  // Seconds, on the device's own clock; 0 when the device gives none.
  double timestamp = 0;
};

// The handlers and settings of an input listener, as a value that copies whole.
struct InputHandlers {
  bool enabled = true;

  // Answering true claims the touch: its moves follow, and always an end or a cancel.
  std::function<bool(const Touch&)> on_touch_began;
  std::function<void(const Touch&)> on_touch_moved;
  std::function<void(const Touch&)> on_touch_ended;
  std::function<void(const Touch&)> on_touch_cancelled;
  // A claimed touch goes no further down.
  bool swallows_touches = true;

  // Hears every touch, whoever claims it, after the claimants.
  std::function<void(ETouchPhase, const Touch&)> on_any_touch;

  // For these three, answering true keeps the event from the listeners below.
  std::function<bool(EKey)> on_key;
  std::function<bool(const std::string& utf8)> on_text;
  std::function<bool(Vec2 location, Vec2 notches)> on_wheel;

  std::function<void(const Acceleration&)> on_acceleration;
};

// What a node wants to hear of the player; set the handlers needed and give it to Node::AddListener.
// Listeners are asked topmost node first while their node is in the running scene, hidden or not.
class InputListener : public Ref, public InputHandlers {
 public:
  static InputListener* Create() { return Make<InputListener>(); }
  // The same handlers and settings, on a listener that no node has yet.
  InputListener* Clone() const;
};

inline InputListener* InputListener::Clone() const {
  InputListener* copy = Create();
  static_cast<InputHandlers&>(*copy) = *this;
  return copy;
}

}  // namespace engine
