#pragma once

#include <functional>

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"

namespace engine {

class ScrollView;

// A node that can be touched. It takes a touch inside its content when it is touch-enabled and it and all
// its ancestors are visible and enabled. A release elsewhere, or a drag of the scroll view around it, cancels.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget& sender, ETouchPhase phase)>;

  Widget();
  ~Widget() override;
  static Widget* Create();

  Widget* Clone() const { return static_cast<Widget*>(Node::Clone()); }

  // A disabled widget and its subtree let touches through.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // On at first for buttons, check boxes, sliders, text fields and scroll views.
  bool touch_enabled() const { return touch_enabled_; }
  void set_touch_enabled(bool enabled);
  bool swallows_touches() const { return swallows_touches_; }
  void set_swallows_touches(bool swallows);
  // Held down, with the finger over it: the highlight that a button shows. The widget's own touch sets and clears
  // it; a caller that follows touches itself sets it when one begins, and the widget's own touch, if any, may clear it.
  bool pressed() const { return pressed_; }
  void set_pressed(bool pressed) { SetPressed(pressed); }

  // On at first: the touches that the widget takes are passed on to the scroll views around it, the only parents
  // that act on their children's touches, so that dragging across the widget scrolls them.
  bool propagates_touches() const { return propagates_touches_; }
  void set_propagates_touches(bool propagates) { propagates_touches_ = propagates; }
  // Passes a phase of a touch on to those parents, as the widget's own touches are; for a caller that follows
  // touches on the widget itself. True once a scroll view has taken the touch as its drag; nothing without
  // propagation.
  bool PropagateTouch(ETouchPhase phase, const Touch& touch);

  // Replaces the previous handler; setting one also makes the widget touch-enabled.
  void set_touch_handler(TouchHandler handler);
  bool has_touch_handler() const { return static_cast<bool>(touch_handler_); }
  // Of the latest touch, in world coordinates.
  Vec2 touch_began_position() const { return touch_.start; }
  Vec2 touch_move_position() const { return touch_.location; }
  Vec2 touch_end_position() const { return touch_.location; }

  // Tells the handler "began", then "ended". False, and nothing happens, unless visible and enabled.
  bool Press();
  // It and all its ancestors are visible and enabled.
  bool IsUsable() const;
  // Whether a touch there would be taken, were nothing on top.
  bool TakesTouchAt(Vec2 world) const;
  // Whether the point lies on the widget's own shape, whatever else would keep a touch there from it.
  virtual bool HitTest(Vec2 world) const { return ContainsWorldPoint(world); }

  // The size of its picture or text, unstretched.
  virtual Size natural_size() const { return content_size(); }
  // While on, the widget takes its natural size whenever that changes. set_content_size switches it off.
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool automatic);
  void set_content_size(Size size) override;
  // Mirrors the widget about its anchor point, children and all, whatever its scale is set to.
  bool flipped_x() const { return mirror().x < 0; }
  void set_flipped_x(bool flipped) { set_mirror({flipped ? -1 : 1, mirror().y}); }
  bool flipped_y() const { return mirror().y < 0; }
  void set_flipped_y(bool flipped) { set_mirror({mirror().x, flipped ? -1 : 1}); }

 protected:
  // Before the handler hears of it.
  virtual void OnTouch(ETouchPhase /*phase*/, const Touch& /*touch*/) {}
  // Pressed or enabled has changed.
  virtual void OnStateChanged() {}
  virtual void OnResized() {}
  // Whether dragging this widget is its own business rather than that of a scroll view around it.
  virtual bool keeps_drags() const { return false; }
  // The wheel over this widget goes to the scroll views around it, and no further down.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
  void NaturalSizeChanged();
  Node* CloneSelf() const override;
  // Copies what every widget has into `copy`, and returns it.
  Widget* CopyWidgetTo(Widget* copy) const;

 private:
  bool BeginTouch(const Touch& touch);
  void MoveTouch(const Touch& touch);
  void EndTouch(const Touch& touch, bool released);
  bool TurnWheel(Vec2 location, Vec2 notches);
  void Report(ETouchPhase phase);
  std::vector<ScrollView*> Scrollers();
  void SetPressed(bool pressed);
  void Resize(Size size);

  TouchHandler touch_handler_;
  InputListener* listener_ = nullptr;
  Touch touch_;
  Node* dragged_view_ = nullptr;
  Size fixed_size_{};
  bool enabled_ = true;
  bool touch_enabled_ = false;
  bool swallows_touches_ = true;
  bool held_ = false;
  bool pressed_ = false;
  bool auto_size_ = true;
  bool propagates_touches_ = true;
};

}  // namespace engine
