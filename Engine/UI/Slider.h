#pragma once

#include <functional>

#include "Engine/UI/LoadingBar.h"

namespace engine {

enum class ESliderEvent : int { kChanged, kPressed, kReleased, kCancelled };

// A track with a thumb that the player drags to a whole percentage.
class Slider : public ImageView {
 public:
  using EventHandler = std::function<void(Slider& sender, ESliderEvent event)>;

  Slider();
  static Slider* Create();

  bool LoadFill(const std::string& path);
  bool LoadThumb(const std::string& path);
  int percent() const { return percent_; }
  // The handler hears only of the player's changes.
  void set_percent(int percent);
  void set_event_handler(EventHandler handler) { event_handler_ = std::move(handler); }

 protected:
  void OnTouch(ETouchPhase phase, const Touch& touch) override;
  void OnResized() override;
  bool keeps_drags() const override { return true; }
  bool HitTest(Vec2 world) const override;
  Node* CloneSelf() const override;

 private:
  LoadingBar* fill_;
  Sprite* thumb_;
  int percent_ = 0;
  EventHandler event_handler_;
};

}  // namespace engine
