/*
 * Moves an inner container behind a clipped view by touch, wheel or timed glide. TrackTouch feeds
 * a finger's way to Drag and, when it lifts, calls Release, which may start a glide through
 * ScrollTo; Update then advances that glide frame by frame. Most moves pass through
 * set_inner_position, which reports kMoved and wakes the bar, while ResizeInner moves the
 * container silently. Clamp and Axes work out the limits afresh from the current sizes.
 */
#include "Engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

// How far a finger must travel before a tap becomes a drag.
constexpr float kDragThreshold = 12;
// The share of the finger's way that the content follows past its end.
constexpr float kOverdragGive = 0.35f;
constexpr float kSlowestFling = 60;
constexpr float kFlingSeconds = 0.9f;
constexpr float kBounceSeconds = 0.3f;
// How long the finger's speed is remembered.
constexpr float kSpeedMemorySeconds = 0.06f;
constexpr float kWheelStep = 90;
constexpr float kWheelSeconds = 0.18f;
constexpr float kBarSeconds = 0.8f;
constexpr float kBarThickness = 6;

// A cubic ease-out; it sets off at three times its mean speed.
float Attenuate(float progress) { return 1 - std::pow(1 - progress, 3.0f); }

}  // namespace

ScrollView::ScrollView() : inner_(Node::Create()) {
  AddPart(inner_);
  set_child_host(inner_);
  set_clips_children(true);
  set_touch_enabled(true);
  set_updates(true);
}

ScrollView* ScrollView::Create() { return Make<ScrollView>(); }

void ScrollView::set_inner_size(Size size) {
  StopAutoScroll();
  ResizeInner(size);
  set_inner_position({0, height() - inner_size().height});
}

void ScrollView::ResizeInner(Size size) {
  // Taken before either size changes, while view_size_ is still the former view. With a view of
  // 400, content of 1000 and y at -500 it is 100; if the view grows to 500, y becomes 100 + 500 -
  // 1000 = -400.
  const float scrolled_down = inner_position().y + inner_size().height - view_size_.height;
  view_size_ = content_size();
  inner_->set_content_size(Size(glm::max(size.vec(), view_size_.vec())));
  inner_->set_position(Clamp({inner_position().x, scrolled_down + height() - inner_size().height}));
}

void ScrollView::OnResized() {
  Panel::OnResized();
  // A side of the container that only filled the view goes on doing so.
  const Size inner = inner_size();
  // ResizeInner raises a 0 to the view's new side; until then view_size_ holds the former size.
  ResizeInner({inner.width > view_size_.width ? inner.width : 0, inner.height > view_size_.height ? inner.height : 0});
}

// Does not clamp, since a drag may pull past the ends.
void ScrollView::set_inner_position(Vec2 position) {
  if (position == inner_position()) return;
  inner_->set_position(position);
  bar_seconds_left_ = kBarSeconds;
  Call(event_handler_, *this, EScrollEvent::kMoved);
}

void ScrollView::set_direction(EScrollDirection direction) {
  direction_ = direction;
  OnDirectionChanged();
}

// 1 for each axis along which there is something to scroll.
Vec2 ScrollView::Axes() const {
  using enum EScrollDirection;
  // Multiplying or mixing by this leaves the other axis alone. Content no larger than the view
  // gives 0, which also keeps percent() from dividing by a zero range.
  return {(direction_ == kHorizontal || direction_ == kBoth) && inner_size().width > width() ? 1 : 0,
          (direction_ == kVertical || direction_ == kBoth) && inner_size().height > height() ? 1 : 0};
}

// The lower bound stays at or below 0 because ResizeInner keeps the content at least as large as
// the view.
Vec2 ScrollView::Clamp(Vec2 position) const {
  return glm::clamp(position, content_size().vec() - inner_size().vec(), Vec2(0));
}

Vec2 ScrollView::PositionAt(float percent) const {
  const Vec2 range = inner_size().vec() - content_size().vec();
  const float share = std::clamp(percent / 100, 0.0f, 1.0f);
  // With 600 to scroll on each axis, 25 percent is x = -150 but y = -450, as the top is at -600.
  return glm::mix(inner_position(), Vec2(-range.x * share, range.y * (share - 1)), Axes());
}

float ScrollView::percent() const {
  const Vec2 range = inner_size().vec() - content_size().vec();
  if (Axes().y > 0) return 100 + 100 * inner_position().y / range.y;
  return Axes().x > 0 ? -100 * inner_position().x / range.x : 0;
}

void ScrollView::JumpToPercent(float percent) { ScrollTo(PositionAt(percent), 0); }

void ScrollView::ScrollToPercent(float percent, float seconds, bool attenuated) {
  ScrollTo(PositionAt(percent), seconds, attenuated);
}

void ScrollView::ScrollTo(Vec2 position, float seconds, bool attenuated) {
  StopAutoScroll();
  if (seconds <= 0) return set_inner_position(Clamp(position));
  // The start is left unclamped, which lets a bounce run from beyond an end back to it.
  glide_ = {inner_position(), Clamp(position), seconds, 0, attenuated};
}

void ScrollView::JumpToNode(const Node& node) {
  const Vec2 centre = inner_->ConvertToNodeSpace(node.WorldBoundingBox().center());
  ScrollTo(glm::mix(inner_position(), content_size().center() - centre, Axes()), 0);
}

void ScrollView::StopAutoScroll() { glide_.reset(); }

bool ScrollView::TrackTouch(ETouchPhase phase, const Touch& touch) {
  const Vec2 location = ConvertToNodeSpace(touch.location);
  if (phase == ETouchPhase::kBegan) {
    // A touch catches only a fling; other glides run on until a drag begins.
    if (glide_ && glide_->flung) StopAutoScroll();
    finger_ = touch.id;
    finger_location_ = location;
    velocity_ = dragged_this_frame_ = {};
    dragging_ = false;
    return false;
  }
  if (finger_ != touch.id) return false;
  if (phase != ETouchPhase::kMoved) {
    finger_.reset();
    if (dragging_) Release();
    return false;
  }
  const Vec2 delta = (location - finger_location_) * Axes();
  if (!dragging_) {
    // finger_location_ stays put until the drag begins, so small moves add up and the content then
    // catches up with them all.
    if (glm::length(delta) < kDragThreshold) return false;
    dragging_ = true;
    Call(event_handler_, *this, EScrollEvent::kDragBegan);
  }
  finger_location_ = location;
  Drag(delta);
  return true;
}

void ScrollView::Drag(Vec2 delta) {
  StopAutoScroll();
  dragged_this_frame_ += delta;
  if (!bounces_) return set_inner_position(Clamp(inner_position() + delta));
  const Vec2 inside = Clamp(inner_position());
  // Undoes the give to recover the finger's full pull before adding to it. Shown 35 past an end
  // means pulled 100; moving back 50 leaves 50, shown as 17.5.
  const Vec2 pulled = inside + (inner_position() - inside) / kOverdragGive + delta;
  set_inner_position(Clamp(pulled) + (pulled - Clamp(pulled)) * kOverdragGive);
}

void ScrollView::Release() {
  dragging_ = false;
  const Vec2 position = inner_position();
  if (Clamp(position) != position) {
    ScrollTo(position, kBounceSeconds);
  } else if (const float speed = glm::length(velocity_); inertia_ && speed > kSlowestFling) {
    // Where an end is nearer than the fling would carry, it takes less time and so sets off at the same speed.
    const Vec2 rest = Clamp(position + velocity_ * (kFlingSeconds / 3));
    // At 1000 units a second with the end 100 away this takes 0.3 seconds. Already at the end it
    // is 0, and ScrollTo leaves no glide to mark.
    ScrollTo(rest, 3 * glm::distance(position, rest) / speed);
    if (glide_) glide_->flung = true;
  }
  Call(event_handler_, *this, EScrollEvent::kDragEnded);
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (Axes() == Vec2(0) || dragging_) return false;
  // A mouse has one wheel, which must serve a view that only goes sideways too.
  const Vec2 push = Axes().y > 0 ? -notches : Vec2(notches.y - notches.x, 0);
  // Adds to a running glide's end, not to the present position, so two quick notches still go 180
  // units.
  ScrollTo((glide_ ? glide_->to : inner_position()) + push * Axes() * kWheelStep, kWheelSeconds);
  return true;
}

void ScrollView::Update(float dt) {
  bar_seconds_left_ = std::max(0.0f, bar_seconds_left_ - dt);
  if (dragging_ && dt > 0) {
    // A running average in which a frame of 0.015 seconds weighs a quarter. A finger held still
    // feeds in zeros, so a pause before lifting prevents a fling.
    velocity_ =
        glm::mix(velocity_, std::exchange(dragged_this_frame_, {}) / dt, std::min(1.0f, dt / kSpeedMemorySeconds));
  }
  if (!glide_) return;
  glide_->elapsed += dt;
  const Glide glide = *glide_;
  if (glide.elapsed < glide.seconds) {
    const float progress = glide.elapsed / glide.seconds;
    return set_inner_position(glm::mix(glide.from, glide.to, glide.attenuated ? Attenuate(progress) : progress));
  }
  // Emptied before the handler runs, so that a scroll started from there survives.
  glide_.reset();
  // Clamped anew, as a resize during the glide may have moved the limits.
  set_inner_position(Clamp(glide.to));
  Call(event_handler_, *this, EScrollEvent::kStopped);
}

void ScrollView::Visit(Renderer& renderer, const DrawState& parent) {
  Panel::Visit(renderer, parent);
  if (visible() && bar_enabled_ && bar_seconds_left_ > 0 && Axes() != Vec2(0)) DrawBar(renderer, Inherit(parent));
}

void ScrollView::DrawBar(Renderer& renderer, const DrawState& state) const {
  const Vec2 view = content_size().vec();
  const Vec2 length = view * view / inner_size().vec();
  // With a view of 400 and content of 1000 the bar is 160 long and starts between 0 and 240.
  // Clamping keeps it inside the view during an overdrag.
  const Vec2 start = -Clamp(inner_position()) * view / inner_size().vec();
  const Rect bar = Axes().y > 0 ? Rect(view.x - kBarThickness, start.y, kBarThickness, length.y)
                                : Rect(start.x, 0, length.x, kBarThickness);
  Color color = Modulate(bar_color_, state.tint);
  color.a = static_cast<std::uint8_t>(color.a * std::min(1.0f, 2 * bar_seconds_left_ / kBarSeconds));
  if (color.a > 0) renderer.FillRect(state.transform, bar, color);
}

Node* ScrollView::CloneSelf() const { return CopyScrollTo(Create()); }

ScrollView* ScrollView::CopyScrollTo(ScrollView* copy) const {
  copy->direction_ = direction_;
  copy->inertia_ = inertia_;
  copy->bounces_ = bounces_;
  copy->bar_enabled_ = bar_enabled_;
  copy->bar_color_ = bar_color_;
  CopyPanelTo(copy);
  // Comes after the panel's part because it measures against the copy's own size. The copy starts
  // at the top left, wherever the source was scrolled.
  copy->set_inner_size(inner_size());
  return copy;
}

}  // namespace engine
