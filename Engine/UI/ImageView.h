#pragma once

#include <string>

#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"

namespace engine {

// A widget that shows a picture: nine-sliced when it has insets, else stretched or, with keep_aspect, fitted.
class ImageView : public Widget {
 public:
  ImageView();
  static ImageView* Create(const std::string& path = {});

  ImageView* Clone() const { return static_cast<ImageView*>(Node::Clone()); }

  // A missing picture is logged and changes nothing. Insets that were set stay; else the picture's own apply.
  bool LoadPicture(const std::string& path);
  void set_picture(Picture picture);
  const std::string& picture_path() const { return sprite_->picture().path; }
  // What draws the picture; shaders go on this.
  Sprite& sprite() const { return *sprite_; }

  bool nine_slice() const { return insets() != Insets{}; }
  const Insets& insets() const { return sprite_->insets(); }
  void set_insets(const Insets& insets);
  // Fits the picture inside the widget's size, centred and undistorted: for a slot that shows many icons.
  void set_keep_aspect(bool keep);

  Size natural_size() const override { return sprite_->natural_size(); }

 protected:
  void OnResized() override;
  Node* CloneSelf() const override;
  ImageView* CopyImageTo(ImageView* copy) const;

 private:
  Sprite* sprite_;
  bool own_insets_ = false;
  bool keep_aspect_ = false;
};

}  // namespace engine
