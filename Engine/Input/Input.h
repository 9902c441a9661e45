#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Input/InputListener.h"

namespace engine {

class Node;
class Widget;

// Where the host, or a test, feeds in what the player does; hands it to the running scene's listeners.
// Points are in world coordinates (Stage::WindowToWorld). Nothing new is delivered while scenes switch.
class Input {
 public:
  static Input& Shared();

  void TouchBegan(Vec2 location, int id = 0);
  void TouchMoved(Vec2 location, int id = 0);
  void TouchEnded(Vec2 location, int id = 0);
  void TouchCancelled(int id = 0);
  void CancelTouches();

  // A key that was pressed and let go.
  void PressKey(EKey key);
  void TypeText(const std::string& utf8);
  // Positive y turns the wheel away from the player.
  void TurnWheel(Vec2 location, Vec2 notches);
  void Accelerate(const Acceleration& acceleration);

  // The topmost widget that would take a touch there, or null. With `swallowing_only`, widgets that let
  // the touch through are passed over.
  Widget* WidgetAt(Vec2 location, bool swallowing_only = true) const;

  // Whether the game listens to the accelerometer, so that the host need not read it otherwise.
  bool accelerometer_enabled() const { return accelerometer_enabled_; }
  void set_accelerometer_enabled(bool enabled) { accelerometer_enabled_ = enabled; }

 private:
  struct Target {
    RefPtr<Node> node;
    RefPtr<InputListener> listener;

    bool listening() const;
  };
  struct Finger {
    Touch touch;
    std::vector<Target> claimants;
  };

  Input();
  ~Input();

  static std::vector<Target> Targets();
  template <typename Handler, typename... Args>
  static void OfferInTurn(Handler InputHandlers::*handler, const Args&... args);
  void Finish(int id, ETouchPhase phase);
  static void Broadcast(ETouchPhase phase, const Touch& touch);

  std::map<int, Finger> fingers_;
  bool accelerometer_enabled_ = false;
};

}  // namespace engine
