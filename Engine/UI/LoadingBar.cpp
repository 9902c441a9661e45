/*
 * Shows part of a picture by recomputing its sprite's crop whenever the percentage, direction or
 * size changes.
 */
#include "Engine/UI/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

LoadingBar* LoadingBar::Create(const std::string& path, float percent) {
  auto* bar = Make<LoadingBar>();
  if (!path.empty()) bar->LoadPicture(path);
  bar->set_percent(percent);
  return bar;
}

void LoadingBar::set_percent(float percent) {
  // Clamping would let NaN through.
  percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
  OnResized();
}

void LoadingBar::set_reversed(bool reversed) {
  reversed_ = reversed;
  OnResized();
}

void LoadingBar::OnResized() {
  ImageView::OnResized();
  const float share = percent_ / 100;
  const float start = reversed_ ? 1 - share : 0;
  sprite().set_crop({start, 0, share, 1});
  // A nine-slice is also narrowed and moved: at 25% of 200, reversed, it is 50 wide and centred at
  // 175.
  if (!nine_slice()) return;
  sprite().set_content_size({width() * share, height()});
  sprite().set_position_x(width() * (start + share / 2));
}

Node* LoadingBar::CloneSelf() const {
  LoadingBar* copy = Create({}, percent_);
  copy->reversed_ = reversed_;
  return CopyImageTo(copy);
}

}  // namespace engine
