/*
 * A plain RGBA colour value that starts as opaque white, with named constants usable at compile
 * time.
 */
#pragma once

#include <cstdint>

namespace engine {

// Eight bits a channel, the alpha not multiplied in.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, uint8_t alpha = 255) {
    // Each cast keeps the low eight bits: 0x336699 >> 8 is 0x3366, which leaves 0x66 for green.
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
  }
  bool operator==(const Color&) const = default;

  // Only declared here, since Color is incomplete inside its own body.
  static const Color kWhite, kBlack, kGray, kRed, kGreen, kBlue, kYellow, kTransparent;
};

inline constexpr Color Color::kWhite{255, 255, 255};
inline constexpr Color Color::kBlack{0, 0, 0};
inline constexpr Color Color::kGray{166, 166, 166};
inline constexpr Color Color::kRed{255, 0, 0};
inline constexpr Color Color::kGreen{0, 255, 0};
inline constexpr Color Color::kBlue{0, 0, 255};
inline constexpr Color Color::kYellow{255, 255, 0};
inline constexpr Color Color::kTransparent{0, 0, 0, 0};

}  // namespace engine
