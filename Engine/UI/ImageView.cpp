/*
 * Draws one picture in a single sprite laid out by the widget's size. LoadPicture ends in
 * set_picture, which keeps insets that were set and reports the new natural size, while OnResized
 * stretches or fits the sprite and centres it.
 */
#include "Engine/UI/ImageView.h"

#include <algorithm>

namespace engine {

ImageView::ImageView() : sprite_(Sprite::Create()) {
  sprite_->set_visible(false);
  AddPart(sprite_);
}

ImageView* ImageView::Create(const std::string& path) {
  auto* image = Make<ImageView>();
  if (!path.empty()) image->LoadPicture(path);
  return image;
}

bool ImageView::LoadPicture(const std::string& path) {
  Picture picture = Picture::Load(path);
  if (!picture) return false;
  set_picture(std::move(picture));
  return true;
}

void ImageView::set_picture(Picture picture) {
  const Insets kept = insets();
  sprite_->set_visible(static_cast<bool>(picture));
  sprite_->set_picture(std::move(picture));
  if (own_insets_) sprite_->set_insets(kept);
  NaturalSizeChanged();
}

void ImageView::set_insets(const Insets& insets) {
  // Insets equal to the picture's own do not count as set, so the next picture brings its own.
  own_insets_ = insets != sprite_->picture().insets;
  sprite_->set_insets(insets);
}

void ImageView::set_keep_aspect(bool keep) {
  keep_aspect_ = keep;
  OnResized();
}

void ImageView::OnResized() {
  const Size natural = natural_size();
  const bool fits = keep_aspect_ && natural.width > 0 && natural.height > 0;
  // The smaller ratio lets both sides fit: a picture of 100 by 50 in a widget of 60 by 60 takes
  // 0.6 and is drawn 60 by 30.
  sprite_->set_content_size(fits ? natural * std::min(width() / natural.width, height() / natural.height)
                                 : content_size());
  sprite_->set_position(content_size().center());
}

Node* ImageView::CloneSelf() const { return CopyImageTo(Create()); }

ImageView* ImageView::CopyImageTo(ImageView* copy) const {
  copy->keep_aspect_ = keep_aspect_;
  // The picture goes before the insets, as set_insets compares them with the picture's own.
  copy->set_picture(sprite_->picture());
  copy->set_insets(insets());
  copy->sprite_->set_blend(sprite_->blend());
  CopyWidgetTo(copy);
  return copy;
}

}  // namespace engine
