#pragma once

#include <cstdint>
#include <functional>

#include "Classes/Shared/Custom/GeometricRecognizer.h"
#include "Engine/Scene/Node.h"

namespace engine {
struct Touch;
}

// A layer that draws a trail under the finger and tells of each finished touch whether it was a click, a double
// click or a drawn shape. It lets every touch through to what lies below.
class CTouchManager : public engine::Node {
 public:
  using Kind = FingerRecognizer::E_INPUT_KIND;
  // The point is in the view's coordinates.
  using ClickHandler = std::function<void(Kind kind, engine::Vec2 point)>;
  using GestureHandler = std::function<void(Kind kind)>;

  static engine::RefPtr<CTouchManager> Create(ClickHandler on_click, GestureHandler on_gesture);

  CTouchManager(ClickHandler on_click, GestureHandler on_gesture);

 private:
  void BeginTouch(const engine::Touch& touch);
  void EndTouch(const engine::Touch& touch);
  void CancelTouch();
  void EffectFollow(const engine::Touch& touch);
  void FingerRecord(const engine::Touch& touch);
  void FingerJudge();
  // A first tap counts as a click only once no second has followed.
  void Click();
  void DoubleClick();
  void DoSomething();

  ClickHandler on_click_;
  GestureHandler on_gesture_;
  FingerRecognizer::GeometricRecognizer recognizer_;
  FingerRecognizer::Path path_;
  engine::Node* effect_;
  engine::Vec2 last_point_{0, 0};
  Kind kind_ = Kind::kClick;
  std::int64_t touch_start_ms_ = 0;
  bool waiting_for_second_tap_ = false;
};
