#pragma once

#include <functional>
#include <optional>

#include "Engine/UI/Panel.h"

namespace engine {

enum class EScrollDirection : int { kNone, kVertical, kHorizontal, kBoth };
enum class EScrollEvent : int {
  kMoved,  // the inner container has moved, for whatever reason
  kDragBegan,
  kDragEnded,
  kStopped,  // a glide, a bounce or a timed scroll is over
};

// A window onto a larger inner container, moved by dragging, flinging and the wheel. The view's children live in
// that container: its y runs from (view height - inner height), showing the top, to 0, and its x from 0 down.
class ScrollView : public Panel {
 public:
  using EventHandler = std::function<void(ScrollView& sender, EScrollEvent event)>;

  ScrollView();
  static ScrollView* Create();

  Node& inner_container() const { return *inner_; }
  Size inner_size() const { return inner_->content_size(); }
  // Never smaller than the view. Shows the top left corner.
  void set_inner_size(Size size);
  Vec2 inner_position() const { return inner_->position(); }
  void set_inner_position(Vec2 position);

  EScrollDirection direction() const { return direction_; }
  void set_direction(EScrollDirection direction);
  bool inertia() const { return inertia_; }
  void set_inertia(bool inertia) { inertia_ = inertia; }
  // Whether a drag may pull the content past its ends, to spring back.
  void set_bounces(bool bounces) { bounces_ = bounces; }
  // The bar shows while the content moves.
  void set_scroll_bar_enabled(bool enabled) { bar_enabled_ = enabled; }
  void set_scroll_bar_color(Color color) { bar_color_ = {color.r, color.g, color.b, bar_color_.a}; }
  void set_scroll_bar_opacity(std::uint8_t opacity) { bar_color_.a = opacity; }
  void set_event_handler(EventHandler handler) { event_handler_ = std::move(handler); }

  // Along the view's direction: 0 is the top or the left end, 100 the other. Attenuated, it slows as it arrives.
  float percent() const;
  void JumpToPercent(float percent);
  void ScrollToPercent(float percent, float seconds, bool attenuated = true);
  void ScrollTo(Vec2 inner_position, float seconds, bool attenuated = true);
  // Jumps just far enough to centre a descendant, as far as the ends allow.
  void JumpToNode(const Node& node);
  void StopAutoScroll();
  bool auto_scrolling() const { return glide_.has_value(); }
  bool dragging() const { return dragging_; }

  // How touches on it and on the widgets inside reach it. True once the touch has become its drag.
  bool TrackTouch(ETouchPhase phase, const Touch& touch);

  void Visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  void Update(float dt) override;
  void OnResized() override;
  bool OnWheel(Vec2 notches) override;
  Node* CloneSelf() const override;
  ScrollView* CopyScrollTo(ScrollView* copy) const;
  virtual void OnDirectionChanged() {}
  // Keeps the distance scrolled from the top left corner, as far as it can.
  void ResizeInner(Size size);

 private:
  struct Glide {
    Vec2 from, to;
    float seconds, elapsed;
    bool attenuated;
    // Started by the player, who may also catch it.
    bool flung = false;
  };

  Vec2 Axes() const;
  Vec2 Clamp(Vec2 position) const;
  Vec2 PositionAt(float percent) const;
  void Drag(Vec2 delta);
  void Release();
  void DrawBar(Renderer& renderer, const DrawState& state) const;

  Node* inner_;
  EventHandler event_handler_;
  EScrollDirection direction_ = EScrollDirection::kVertical;
  std::optional<Glide> glide_;
  std::optional<int> finger_;
  Size view_size_{};
  Vec2 finger_location_{};
  Vec2 velocity_{};
  Vec2 dragged_this_frame_{};
  Color bar_color_{74, 36, 48, 110};
  float bar_seconds_left_ = 0;
  bool dragging_ = false;
  bool inertia_ = true;
  bool bounces_ = true;
  bool bar_enabled_ = true;
};

}  // namespace engine
