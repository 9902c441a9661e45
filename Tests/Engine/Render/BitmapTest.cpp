/*
 * Fills a 3 by 2 SDL surface with six different colours and copies parts of it into bitmaps: the
 * whole, a part larger on all sides, one over a corner, one wholly outside and an empty one. Each
 * pixel is compared with the colour worked out again from its place, so a shift by one column or
 * row shows.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Render/Bitmap.h"

namespace engine {
namespace {

// A part that reaches past the surface's edges keeps the surface's pixels in their places, and is clear around them.
TEST(BitmapTest, APartOfASurfaceIsCutWhereverItLies) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The shades run from 10 to 60, and the pixel at 2, 1 gets 10 * (3 + 2 + 1) = 60.
      const auto shade = static_cast<Uint8>(10 * (3 * y + x + 1));
      // The pitch counts bytes, so it is divided by the 4 bytes of a pixel.
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, shade, 255 - shade, 7, 200);
    }
  }
  const auto shade = [](int x, int y) {
    const auto value = static_cast<std::uint8_t>(10 * (3 * y + x + 1));
    return Color{value, static_cast<std::uint8_t>(255 - value), 7, 200};
  };

  const Bitmap whole = Bitmap::FromSurface(*surface);
  ASSERT_EQ(whole.width(), 3);
  ASSERT_EQ(whole.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(whole.pixel(x, y), shade(x, y)) << x << ", " << y;
  }

  // Starting at -1, -1 puts the surface's first pixel at 1, 1 of the bitmap.
  const Bitmap around = Bitmap::FromSurface(*surface, -1, -1, 5, 4);
  ASSERT_EQ(around.width(), 5);
  ASSERT_EQ(around.height(), 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 2;
      EXPECT_EQ(around.pixel(x, y), inside ? shade(x - 1, y - 1) : Color::kTransparent) << x << ", " << y;
    }
  }
  const Bitmap corner = Bitmap::FromSurface(*surface, 1, 1, 3, 3);
  EXPECT_EQ(corner.pixel(0, 0), shade(1, 1));
  EXPECT_EQ(corner.pixel(1, 0), shade(2, 1));
  EXPECT_EQ(corner.pixel(2, 0), Color::kTransparent);
  EXPECT_EQ(corner.pixel(0, 1), Color::kTransparent);
  EXPECT_EQ(Bitmap::FromSurface(*surface, 5, -4, 2, 2).pixel(0, 0), Color::kTransparent) << "wholly outside";
  EXPECT_TRUE(Bitmap::FromSurface(*surface, 0, 0, 0, 0).empty());
}

}  // namespace
}  // namespace engine
