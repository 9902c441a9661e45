#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Scene/Sprite.h"

// A sprite that keeps its pixels in memory, to be read, written and saved. Pixels count from the bottom left.
// Writing changes what is drawn only after UpdateTex.
class ImageDataSprite : public engine::Sprite {
 public:
  // Without `forceNew`, a picture that the texture cache has already is shared, and comes with no pixels.
  static ImageDataSprite* Create(const std::string& path, bool forceNew);
  virtual bool InitWithFile(const std::string& path, bool forceNew);
  engine::Texture* addImage(const std::string& path, bool forceNew);

  // False outside the picture.
  bool GetPixelColor(int x, int y, engine::Color& color) const;
  // Red in the lowest byte, alpha in the highest; opaque black outside the picture.
  std::uint32_t GetPixelColor(engine::Vec2 world_point) const;
  // Nothing outside the picture.
  std::optional<engine::Color> ColorUnder(engine::Vec2 world_point) const;
  // Writes `over` laid on `base`, with the alpha of `base`.
  void SetPixelColor(int x, int y, engine::Color over, engine::Color base);

  // The source must be of the same size.
  void CopyFromImage(const ImageDataSprite* source, bool updateTex);
  void UpdateTex();
  bool SaveImage(const std::string& path) const;

 private:
  int RowOf(int y) const { return image_.height() - y - 1; }

  engine::Bitmap image_;
};
