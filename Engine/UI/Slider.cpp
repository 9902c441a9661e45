/*
 * Lays a fill and a thumb over a track image and turns touches into whole percentages. OnTouch
 * converts the finger's place, hands it to set_percent and then tells the handler. The parts
 * follow the value in set_percent alone, so OnResized calls it again.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The share of the track's height that shows round the fill on each side.
constexpr float kRim = 0.16f;

}  // namespace

Slider::Slider() : fill_(LoadingBar::Create({}, 0)), thumb_(Sprite::Create()) {
  AddPart(fill_);
  AddPart(thumb_);
  set_touch_enabled(true);
}

Slider* Slider::Create() { return Make<Slider>(); }

bool Slider::LoadFill(const std::string& path) { return fill_->LoadPicture(path); }

bool Slider::LoadThumb(const std::string& path) { return thumb_->LoadPicture(path); }

void Slider::set_percent(int percent) {
  percent_ = std::clamp(percent, 0, 100);
  fill_->set_percent(static_cast<float>(percent_));
  thumb_->set_position(width() * static_cast<float>(percent_) / 100, height() / 2);
}

bool Slider::HitTest(Vec2 world) const { return ImageView::HitTest(world) || thumb_->ContainsWorldPoint(world); }

void Slider::OnTouch(ETouchPhase phase, const Touch& touch) {
  if (phase == ETouchPhase::kEnded) return Call(event_handler_, *this, ESliderEvent::kReleased);
  if (phase == ETouchPhase::kCancelled) return Call(event_handler_, *this, ESliderEvent::kCancelled);
  // A press goes on to set the value as well, so kPressed is followed by kChanged.
  if (phase == ETouchPhase::kBegan) Call(event_handler_, *this, ESliderEvent::kPressed);
  if (width() <= 0) return;
  // At 55 on a track of 200 this is 27.5, rounded to 28; set_percent clamps a finger beyond the
  // ends.
  set_percent(static_cast<int>(std::lround(100 * ConvertToNodeSpace(touch.location).x / width())));
  Call(event_handler_, *this, ESliderEvent::kChanged);
}

void Slider::OnResized() {
  ImageView::OnResized();
  // The margin comes from the height on both axes: a track of 300 by 50 leaves 8 on each side, so
  // 284 by 34.
  fill_->set_content_size(Size(content_size().vec() - 2 * kRim * height()));
  fill_->set_position(content_size().center());
  set_percent(percent_);
}

Node* Slider::CloneSelf() const {
  Slider* copy = Create();
  copy->fill_->set_picture(fill_->sprite().picture());
  copy->thumb_->set_picture(thumb_->picture());
  copy->percent_ = percent_;
  copy->event_handler_ = event_handler_;
  return CopyImageTo(copy);
}

}  // namespace engine
