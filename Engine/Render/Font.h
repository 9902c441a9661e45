#pragma once

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Texture.h"

namespace engine {

// The game's typeface, with a second one for the characters that it lacks. Measures are in ems and the same at every
// size. Glyphs are drawn on demand, in white, into shared atlas pages, so that all text can batch.
class Font {
 public:
  struct Glyph {
    // Null for a glyph with no ink.
    Texture* texture = nullptr;
    Rect region;
    // In pixels from the pen on the baseline, y up.
    Rect bounds;
  };

  static Font& Shared();

  float Advance(char32_t character);
  // With an outline, the glyph grown by that many pixels all round. Valid until Trim or Clear.
  const Glyph& GetGlyph(char32_t character, int pixel_size, int outline);

  // Between frames: starts afresh if the pages have piled up.
  void Trim();
  void Clear();

 private:
  class Face;
  struct Key {
    char32_t character;
    int pixel_size;
    int outline;

    auto operator<=>(const Key&) const = default;
  };

  Font();
  ~Font();

  Face* FaceFor(char32_t character);
  Glyph Store(Bitmap ink, Vec2 top_left);

  std::array<std::unique_ptr<Face>, 2> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::map<Key, Glyph> glyphs_;
  std::vector<RefPtr<Texture>> pages_;
  // The shelf being filled on the last page.
  int shelf_x_ = 0;
  int shelf_y_ = 0;
  int shelf_height_ = 0;
};

}  // namespace engine
