#pragma once

#include <string>

#include "Engine/Render/Texture.h"

namespace engine {

// Texture pixels per design unit. Pictures are made at the design size, so a sprite is as large as its picture.
inline constexpr float kContentScaleFactor = 1;

// The borders of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Insets&) const = default;
};

// A rectangle of a texture: one frame of an atlas, or a whole file. A value; it keeps its texture alive.
struct Picture {
  // In pixels from the texture's top left corner.
  Rect region;
  // After the region, so that a sprite finds the pointer and the region that it draws in one cache line.
  RefPtr<Texture> texture;
  // What it was loaded by; empty for a picture made in memory.
  std::string path;
  // The borders that its atlas gives it.
  Insets insets;

  // "a/b/name.png" is the frame "name" of "a/b.atlas" if there is one, else a file. Logs and is empty when neither.
  static Picture Load(const std::string& path);
  static Picture Whole(Texture* texture);

  explicit operator bool() const { return texture.get() != nullptr; }
  Size size() const { return region.size; }
};

}  // namespace engine
