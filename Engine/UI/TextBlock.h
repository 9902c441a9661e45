#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"

namespace engine {

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// A text broken into lines for one font size.
struct TextBlock {
  // In font sizes.
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kBaseline = 0.25f;

  struct Line {
    std::u32string characters;
    float width = 0;
  };

  // Breaks at line feeds, and where a line would grow past `max_width` (0 for never): after a space or a hyphen,
  // between Chinese characters, and inside a word only if that alone is too long.
  static TextBlock Wrap(std::string_view text, float font_size, float max_width);
  // Wraps at the largest size up to `font_size` at which the text fits the box with its words whole.
  static TextBlock Fit(std::string_view text, float font_size, Size box);

  Size size() const;

  std::vector<Line> lines;
  float font_size = 0;
  bool splits_a_word = false;
};

}  // namespace engine
