#include "Classes/Shared/Custom/ImageDataGraphics.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/Picture.h"

using namespace engine;

namespace {

// A pixel this opaque is outline.
constexpr uint8_t kOutlineAlpha = 200;

bool IsFillable(const ImageDataSprite& sprite, int x, int y, Color& color) {
  return sprite.GetPixelColor(x, y, color) && color.a < kOutlineAlpha;
}

}  // namespace

ImageDataGraphics* ImageDataGraphics::Create(const std::string& path, const std::string& savedPath) {
  auto* graphics = Autoreleased(new ImageDataGraphics);
  return graphics->Init(path, savedPath) ? graphics : nullptr;
}

bool ImageDataGraphics::Init(const std::string& path, const std::string& savedPath) {
  if (!savedPath.empty() && Files::Shared().Exists(savedPath)) dst_ = ImageDataSprite::Create(savedPath, true);
  if (!dst_) dst_ = ImageDataSprite::Create(path, true);
  // A picture that does not load leaves an inert node, which fills nothing.
  if (Verify(dst_)) AddChild(dst_);
  origin_sprite_ = ImageDataSprite::Create(path, true);
  flag_sprite_ = ImageDataSprite::Create(path, true);
  Verify(origin_sprite());
  Verify(flag_sprite());
  return true;
}

bool ImageDataGraphics::FillColor(Vec2 world_point, Color color) {
  if (!dst_) return false;
  const glm::ivec2 pixel = dst_->ConvertToNodeSpace(world_point) * kContentScaleFactor;
  if (!IsInArea(pixel.x, pixel.y)) return false;
  const bool was_blank = IsInDstArea(pixel.x, pixel.y);
  FillAreaColor(pixel.x, pixel.y, color);
  dst_->UpdateTex();
  ResetFlag();
  return was_blank;
}

void ImageDataGraphics::FillAreaColor(int x, int y, Color color) {
  // Fills from a pixel in one direction, and answers the first that is not to be filled.
  const auto fill_run = [&](Point from, int step) {
    for (Color under; IsInArea(from.x, from.y, under); from.x += step) RefreshDst(from.x, from.y, under, color);
    return from.x;
  };
  std::vector<Point> seeds = {{x, y}};
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    if (!IsInArea(seed.x, seed.y)) continue;
    const int right = fill_run(seed, 1) - 1;
    const int left = fill_run({seed.x - 1, seed.y}, -1) + 1;
    // One seed for each run of the two neighbouring rows, at its right end.
    for (const int row : {seed.y + 1, seed.y - 1}) {
      for (int i = right; i >= left; --i) {
        if (IsInArea(i, row) && (i == right || !IsInArea(i + 1, row))) seeds.push_back({i, row});
      }
    }
  }
}

void ImageDataGraphics::RefreshDst(int x, int y, Color over, Color color) {
  // The working copy is marked opaque whatever the colour, or a faint one would be filled for ever.
  if (flag_sprite()) flag_sprite()->SetPixelColor(x, y, over, {color.r, color.g, color.b, 255});
  if (dst_) dst_->SetPixelColor(x, y, over, color);
}

bool ImageDataGraphics::IsInArea(int x, int y, Color& color) const {
  return flag_sprite() && IsFillable(*flag_sprite(), x, y, color);
}

bool ImageDataGraphics::IsInArea(int x, int y) const {
  Color color;
  return IsInArea(x, y, color);
}

bool ImageDataGraphics::IsInDstArea(int x, int y, Color& color) const { return dst_ && IsFillable(*dst_, x, y, color); }

bool ImageDataGraphics::IsInDstArea(int x, int y) const {
  Color color;
  return IsInDstArea(x, y, color);
}

void ImageDataGraphics::ResetFlag() {
  if (flag_sprite() && origin_sprite()) flag_sprite()->CopyFromImage(origin_sprite(), false);
}

void ImageDataGraphics::CleanGraphics() {
  ResetFlag();
  if (dst_ && origin_sprite()) dst_->CopyFromImage(origin_sprite(), true);
}
