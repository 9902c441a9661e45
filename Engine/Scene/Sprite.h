#pragma once

#include <string>

#include "Engine/Render/Blend.h"
#include "Engine/Render/Picture.h"
#include "Engine/Scene/Node.h"

namespace engine {

// A picture, stretched over the node's content size; with insets only its middle stretches.
// A sprite with a size and no picture is a plain rectangle of its colour.
class Sprite : public Node {
 public:
  Sprite();
  static Sprite* Create();
  // Null (logged) when there is no such picture.
  static Sprite* Create(const std::string& path);
  static Sprite* Create(Picture picture);
  static Sprite* CreateWithTexture(Texture* texture);

  const Picture& picture() const { return picture_; }
  // These three also give the sprite the picture's size and insets. A missing file changes nothing.
  void set_picture(Picture picture);
  bool LoadPicture(const std::string& path);
  void set_texture(Texture* texture);
  Texture* texture() const { return picture_.texture.get(); }
  Size natural_size() const { return picture_.size(); }

  const Insets& insets() const { return insets_; }
  void set_insets(const Insets& insets) { insets_ = insets; }
  // Mirrors the picture in place, and not the children.
  bool flipped_x() const { return flipped_x_; }
  void set_flipped_x(bool flipped) { flipped_x_ = flipped; }
  bool flipped_y() const { return flipped_y_; }
  void set_flipped_y(bool flipped) { flipped_y_ = flipped; }
  Blend blend() const { return blend_; }
  void set_blend(Blend blend) { blend_ = blend; }
  // Draws only this part of the sprite, given in shares of its size.
  void set_crop(const Rect& crop) { crop_ = crop; }

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override;
  Node* CloneSelf() const override;

 private:
  float BorderScale() const;
  void DrawSlices(Renderer& renderer, const DrawState& state) const;

  Blend blend_;
  bool flipped_x_ = false;
  bool flipped_y_ = false;
  Rect crop_{{0, 0}, {1, 1}};
  Insets insets_;
  Picture picture_;
};

}  // namespace engine
