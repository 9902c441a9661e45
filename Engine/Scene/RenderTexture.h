#pragma once

#include <string>

#include "Engine/Scene/Sprite.h"

namespace engine {

// A texture to draw nodes into, and a node that shows it, centred on its position.
// The texture's first row is the bottom of the drawing, so a plain sprite of it is upside down.
class RenderTexture : public Node {
 public:
  // Transparent at first. Null (logged) for an empty size.
  static RenderTexture* Create(int width, int height);

  // Between Begin and End, Paint draws a node at once, its position counted from the bottom left pixel.
  void Begin();
  void BeginWithClear(Color color);
  void Paint(Node& node);
  void End();
  void Clear(Color color);

  // The pixels as they were drawn, or in the texture's own row order when not `upright`.
  // All transparent on the null back end.
  Bitmap ReadBack(bool upright = true) const;
  bool Save(const std::string& path) const;

  Texture* texture() const { return sprite_->texture(); }
  Sprite& sprite() const { return *sprite_; }
  Size size() const { return texture()->size(); }

 private:
  Sprite* sprite_ = nullptr;
};

}  // namespace engine
