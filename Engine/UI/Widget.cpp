/*
 * Turns raw touches from an input listener into presses, taps and cancellations, and shares them
 * with the scroll views around the widget. BeginTouch takes a touch and sets held_, MoveTouch
 * follows it until a scroll view claims it as a drag, and EndTouch decides between a tap and a
 * cancellation; each passes the phase to PropagateTouch first and to Report last. The sizing half
 * keeps a fixed size beside the natural one and applies either through Resize.
 */
#include "Engine/UI/Widget.h"

#include "Engine/Base/Log.h"
#include "Engine/Input/InputListener.h"
#include "Engine/UI/ScrollView.h"

namespace engine {

Widget::Widget() { Node::set_anchor_point({0.5f, 0.5f}); }

Widget::~Widget() = default;

Widget* Widget::Create() { return Make<Widget>(); }

void Widget::set_enabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) OnStateChanged();
}

void Widget::set_touch_enabled(bool enabled) {
  touch_enabled_ = enabled;
  // The listener is made once and kept. Switching touch off just clears the flag that TakesTouchAt
  // reads, so a touch already held still runs to its end.
  if (!enabled || listener_) return;
  listener_ = InputListener::Create();
  listener_->swallows_touches = swallows_touches_;
  listener_->on_touch_began = [this](const Touch& touch) { return BeginTouch(touch); };
  listener_->on_touch_moved = [this](const Touch& touch) { MoveTouch(touch); };
  listener_->on_touch_ended = [this](const Touch& touch) { EndTouch(touch, true); };
  listener_->on_touch_cancelled = [this](const Touch& touch) { EndTouch(touch, false); };
  listener_->on_wheel = [this](Vec2 location, Vec2 notches) { return TurnWheel(location, notches); };
  AddListener(listener_);
}

void Widget::set_swallows_touches(bool swallows) {
  swallows_touches_ = swallows;
  if (listener_) listener_->swallows_touches = swallows;
}

void Widget::set_touch_handler(TouchHandler handler) {
  touch_handler_ = std::move(handler);
  if (touch_handler_) set_touch_enabled(true);
}

bool Widget::Press() {
  if (!visible() || !enabled_) return false;
  // The handler may drop the last reference to this widget, which must outlive both calls. OnTouch
  // is not called and the ancestors are not asked.
  const RefPtr<Widget> alive = this;
  const Vec2 centre = WorldBoundingBox().center();
  if (!held_) touch_ = {0, centre, centre, centre};
  Call(touch_handler_, *this, ETouchPhase::kBegan);
  Call(touch_handler_, *this, ETouchPhase::kEnded);
  return true;
}

bool Widget::IsUsable() const {
  for (const Node* node = this; node; node = node->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (!node->visible() || (widget && !widget->enabled_)) return false;
  }
  return true;
}

bool Widget::TakesTouchAt(Vec2 world) const {
  if (!touch_enabled_ || !IsUsable() || !HitTest(world)) return false;
  // A point outside an ancestor that clips its children is on a part of the widget that cannot be
  // seen, such as a row scrolled out of its list.
  for (const Node* node = parent(); node; node = node->parent()) {
    if (node->clips_children() && !node->ContainsWorldPoint(world)) return false;
  }
  return true;
}

// The scroll views that a touch on this widget may drag, the innermost first.
std::vector<ScrollView*> Widget::Scrollers() {
  std::vector<ScrollView*> views;
  // The walk starts at the widget itself, so a scroll view is in its own list. A widget that keeps
  // its drags gets an empty list, for the wheel as well.
  for (Node* node = this; node && !keeps_drags(); node = node->parent()) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && view->touch_enabled()) views.push_back(view);
  }
  return views;
}

bool Widget::PropagateTouch(ETouchPhase phase, const Touch& touch) {
  if (!propagates_touches_) return false;
  if (phase == ETouchPhase::kBegan) dragged_view_ = nullptr;
  for (ScrollView* view : Scrollers()) {
    // The first view to claim a move owns the rest of the drag, and the views further out are
    // skipped from that same move on. The other phases still go to every view.
    if (phase == ETouchPhase::kMoved && dragged_view_ && dragged_view_ != view) continue;
    if (view->TrackTouch(phase, touch) && phase == ETouchPhase::kMoved) dragged_view_ = view;
  }
  return dragged_view_ != nullptr;
}

bool Widget::BeginTouch(const Touch& touch) {
  if (held_ || !TakesTouchAt(touch.location)) return false;
  touch_ = touch;
  held_ = true;
  // PropagateTouch returns before its own reset when propagation is off, and a view left from an
  // earlier touch would cancel this one at its first move.
  dragged_view_ = nullptr;
  PropagateTouch(ETouchPhase::kBegan, touch);
  SetPressed(true);
  Report(ETouchPhase::kBegan);
  return true;
}

void Widget::MoveTouch(const Touch& touch) {
  touch_ = touch;
  PropagateTouch(ETouchPhase::kMoved, touch);
  // After a scroll view has taken over, moves still have to reach it above, but the widget has
  // already reported its cancellation.
  if (!held_) return;
  // A scroll view dragged by a touch on itself goes on holding that touch.
  if (dragged_view_ && dragged_view_ != this) {
    held_ = false;
    SetPressed(false);
    return Report(ETouchPhase::kCancelled);
  }
  SetPressed(keeps_drags() || HitTest(touch.location));
  Report(ETouchPhase::kMoved);
}

void Widget::EndTouch(const Touch& touch, bool released) {
  touch_ = touch;
  PropagateTouch(ETouchPhase::kEnded, touch);
  if (!std::exchange(held_, false)) return;
  // Read before SetPressed clears it. A finger that has slid off the widget has left pressed_
  // false, so its release counts as a cancellation.
  const bool tapped = released && pressed_;
  SetPressed(false);
  // A line a tap lets a script outside the game wait for its input to be taken, and a report tell what was touched.
  if (tapped) Log("Tapped {}", name());
  Report(tapped ? ETouchPhase::kEnded : ETouchPhase::kCancelled);
}

bool Widget::TurnWheel(Vec2 location, Vec2 notches) {
  if (!TakesTouchAt(location)) return false;
  for (Widget* view : Scrollers()) {
    if (view->OnWheel(notches)) return true;
  }
  return swallows_touches_;
}

void Widget::Report(ETouchPhase phase) {
  OnTouch(phase, touch_);
  Call(touch_handler_, *this, phase);
}

void Widget::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) OnStateChanged();
}

void Widget::set_auto_size(bool automatic) {
  if (std::exchange(auto_size_, automatic) == automatic) return;
  // A widget that was never given a size keeps the one it has.
  if (automatic || fixed_size_ != Size{}) Resize(automatic ? natural_size() : fixed_size_);
}

void Widget::set_content_size(Size size) {
  auto_size_ = false;
  fixed_size_ = size;
  Resize(size);
}

void Widget::NaturalSizeChanged() {
  // Without a size of any kind the widget takes the natural one, even with auto_size_ off.
  // Otherwise it is resized to what it has, so that OnResized still runs.
  const bool unsized = fixed_size_ == Size{} && content_size() == Size{};
  Resize(auto_size_ || unsized ? natural_size() : content_size());
}

void Widget::Resize(Size size) {
  // The call names Node because the widget's own override would switch auto_size_ off and call
  // Resize again without end.
  Node::set_content_size(size);
  OnResized();
}

Node* Widget::CloneSelf() const { return CopyWidgetTo(Create()); }

Widget* Widget::CopyWidgetTo(Widget* copy) const {
  // Assigned directly, since set_touch_handler would also switch touch on. Likewise Resize below
  // leaves the copied fixed_size_ and auto_size_ as they are, which set_content_size would not.
  copy->touch_handler_ = touch_handler_;
  copy->fixed_size_ = fixed_size_;
  copy->auto_size_ = auto_size_;
  copy->propagates_touches_ = propagates_touches_;
  copy->set_enabled(enabled_);
  copy->set_swallows_touches(swallows_touches_);
  copy->set_touch_enabled(touch_enabled_);
  copy->Resize(content_size());
  return copy;
}

}  // namespace engine
