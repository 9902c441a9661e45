/*
 * Shows a picture stretched over the node's content size. Draw applies the flips and then takes
 * one of two ways: a picture with insets is drawn as up to nine slices whose borders keep their
 * proportions, any other as one rectangle, cropped if asked. Setting a picture also resets the
 * insets and the size, so custom values have to be set after it.
 */
#include "Engine/Scene/Sprite.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

// The crop that shows all of the sprite.
const Rect kWhole{{0, 0}, {1, 1}};

}  // namespace

Sprite::Sprite() { Node::set_anchor_point({0.5f, 0.5f}); }

Sprite* Sprite::Create() { return Make<Sprite>(); }

Sprite* Sprite::Create(const std::string& path) { return Create(Picture::Load(path)); }

Sprite* Sprite::Create(Picture picture) {
  if (!picture) return nullptr;
  Sprite* sprite = Create();
  sprite->set_picture(std::move(picture));
  return sprite;
}

Sprite* Sprite::CreateWithTexture(Texture* texture) { return Create(Picture::Whole(texture)); }

void Sprite::set_picture(Picture picture) {
  picture_ = std::move(picture);
  insets_ = picture_.insets;
  set_content_size(picture_.size());
}

bool Sprite::LoadPicture(const std::string& path) {
  Picture picture = Picture::Load(path);
  // Checked before anything changes, so a failed load leaves the current picture in place.
  if (!picture) return false;
  set_picture(std::move(picture));
  return true;
}

void Sprite::set_texture(Texture* texture) { set_picture(Picture::Whole(texture)); }

void Sprite::Draw(Renderer& renderer, const DrawState& state) {
  // Only under normal blending does zero alpha surely draw nothing.
  if (width() <= 0 || height() <= 0 || (state.tint.a == 0 && blend_ == kBlendNormal)) return;
  Transform transform = state.transform;
  // Mirrors within the sprite's own bounds: at width 100, x 10 goes to 90.
  if (flipped_x_) transform = transform * Transform{-1, 0, 0, 1, width(), 0};
  if (flipped_y_) transform = transform * Transform{1, 0, 0, -1, 0, height()};
  // Slices ignore the crop.
  if (picture_ && insets_ != Insets{}) return DrawSlices(renderer, {transform, state.tint});

  Rect rect({0, 0}, content_size());
  Rect region = picture_.region;
  if (crop_ != kWhole) {
    const Rect& whole = picture_.region;
    rect = {crop_.origin.x * width(), crop_.origin.y * height(), crop_.size.width * width(),
            crop_.size.height * height()};
    // The crop counts from the bottom, the region from the top. The lowest quarter of a region 80
    // high, crop y 0 and height 0.25, starts at 0.75 * 80 = 60 and is 20 high.
    region = {whole.origin.x + crop_.origin.x * whole.size.width,
              whole.origin.y + (1 - crop_.max_y()) * whole.size.height, crop_.size.width * whole.size.width,
              crop_.size.height * whole.size.height};
  }
  renderer.DrawRect({texture(), material(), blend_}, transform, rect, region, state.tint);
}

// How large the borders are drawn. Those of a picture sliced one way only follow its other side, so that a pill
// stays round at any height; and borders that would overlap shrink together.
float Sprite::BorderScale() const {
  const float across = insets_.left + insets_.right;
  const float down = insets_.top + insets_.bottom;
  float scale = 1;
  if (down == 0) scale = height() / natural_size().height;
  if (across == 0) scale = width() / natural_size().width;
  // With left and right insets of 20, none above or below, and a natural height of 40, a height of
  // 80 gives scale 2; at width 60 the borders would need 80, so the scale drops to 60 / 40 = 1.5.
  if (across > 0) scale = std::min(scale, width() / across);
  if (down > 0) scale = std::min(scale, height() / down);
  return scale;
}

void Sprite::DrawSlices(Renderer& renderer, const DrawState& state) const {
  const float scale = BorderScale();
  const Rect& whole = picture_.region;
  const float xs[] = {0, insets_.left * scale, width() - insets_.right * scale, width()};
  const float ys[] = {0, insets_.bottom * scale, height() - insets_.top * scale, height()};
  const float us[] = {whole.min_x(), whole.min_x() + insets_.left, whole.max_x() - insets_.right, whole.max_x()};
  // Runs from the region's bottom edge to its top to match ys, which goes upwards. The insets are
  // unscaled here, as they are measured in the picture.
  const float vs[] = {whole.max_y(), whole.max_y() - insets_.bottom, whole.min_y() + insets_.top, whole.min_y()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
      // Slices vanish where an inset is 0 or the borders use up the whole side.
      if (rect.size.width <= 0 || rect.size.height <= 0) continue;
      const Rect region(us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]);
      renderer.DrawRect({texture(), material(), blend_}, state.transform, rect, region, state.tint);
    }
  }
}

Node* Sprite::CloneSelf() const {
  Sprite* copy = Create();
  // Fields are copied directly, because set_picture would replace the insets with the picture's
  // own.
  copy->picture_ = picture_;
  copy->insets_ = insets_;
  copy->blend_ = blend_;
  copy->crop_ = crop_;
  copy->flipped_x_ = flipped_x_;
  copy->flipped_y_ = flipped_y_;
  return copy;
}

}  // namespace engine
