#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"

struct SDL_Surface;

namespace engine {

// A picture in main memory: RGBA bytes with straight alpha, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

  // Decodes a picture file, or cuts the picture out of its atlas. Logs why when it cannot.
  static std::optional<Bitmap> Load(const std::string& path);
  static Bitmap FromSurface(SDL_Surface& surface);
  // The part of the surface whose top left corner is at x, y; what lies outside the surface is transparent.
  static Bitmap FromSurface(SDL_Surface& surface, int x, int y, int width, int height);
  // Writes a JPEG for ".jpg", else a PNG.
  bool Save(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return bytes_.empty(); }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }

  // (0, 0) is the top left pixel. Outside the picture a read is transparent and a write does nothing.
  Color pixel(int x, int y) const;
  void set_pixel(int x, int y, Color color);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Bitmap Crop(int x, int y, int width, int height) const;
  void FlipVertically();
  void Premultiply();
  void Unpremultiply();
  void MakeOpaque();

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
