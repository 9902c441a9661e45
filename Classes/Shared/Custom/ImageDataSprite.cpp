/*
 * Keeps a picture twice: as a bitmap in memory and as the texture that is drawn. Reading, mixing
 * and copying work on the bitmap, and UpdateTex sends it to the texture as a whole, so many pixels
 * can be written for one upload. A sprite that took its texture from the cache has an empty
 * bitmap, and copying, uploading and saving then do nothing but report it.
 */
#include "Classes/Shared/Custom/ImageDataSprite.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/TextureCache.h"

using namespace engine;

ImageDataSprite* ImageDataSprite::Create(const std::string& path, bool forceNew) {
  auto* sprite = Make<ImageDataSprite>();
  return sprite->InitWithFile(path, forceNew) ? sprite : nullptr;
}

bool ImageDataSprite::InitWithFile(const std::string& path, bool forceNew) {
  if (!Verify(!path.empty(), "Invalid filename for sprite")) return false;
  Texture* loaded = addImage(path, forceNew);
  if (loaded) set_texture(loaded);
  return loaded != nullptr;
}

Texture* ImageDataSprite::addImage(const std::string& path, bool forceNew) {
  // Emptied first, so that a cache hit or a failed load does not leave the pixels of an earlier
  // picture behind.
  image_ = {};
  if (Texture* cached = TextureCache::Shared().Find(path); cached && !forceNew) return cached;
  std::optional<Bitmap> decoded = Bitmap::Load(path);
  if (!decoded) return nullptr;
  image_ = std::move(*decoded);
  // The cache gets a texture of its own, so that what is painted here never shows in other sprites of the file.
  TextureCache::Shared().Add(path, Texture::Create(image_));
  return Texture::Create(image_);
}

bool ImageDataSprite::GetPixelColor(int x, int y, Color& color) const {
  if (!image_.Contains(x, y)) return false;
  // Rows are stored from the top: in a picture 10 high, y = 0 reads row 9.
  color = image_.pixel(x, RowOf(y));
  return true;
}

uint32_t ImageDataSprite::GetPixelColor(Vec2 world_point) const {
  const Color color = ColorUnder(world_point).value_or(Color::kBlack);
  // Red 1, green 2, blue 3 and alpha 255 give 0xFF030201. Alpha is made unsigned before the shift,
  // because 255 << 24 does not fit a signed int.
  return color.r | color.g << 8 | color.b << 16 | static_cast<uint32_t>(color.a) << 24;
}

std::optional<Color> ImageDataSprite::ColorUnder(Vec2 world_point) const {
  if (!Verify(!image_.empty())) return std::nullopt;
  const Vec2 pixel = ConvertToNodeSpace(world_point) * kContentScaleFactor;
  Color color;
  // Checked before truncating, which would take a point just left of the picture into its first column.
  if (pixel.x < 0 || pixel.y < 0) return std::nullopt;
  if (!GetPixelColor(static_cast<int>(pixel.x), static_cast<int>(pixel.y), color)) return std::nullopt;
  return color;
}

void ImageDataSprite::SetPixelColor(int x, int y, Color over, Color base) {
  // Weighs the two by the alpha of `over` and rounds down: 200 over 100 with alpha 51 gives (200 *
  // 51 + 100 * 204) / 255 = 120.
  const auto mix = [&](uint8_t top, uint8_t bottom) {
    return static_cast<uint8_t>((top * over.a + bottom * (255 - over.a)) / 255);
  };
  image_.set_pixel(x, RowOf(y), {mix(over.r, base.r), mix(over.g, base.g), mix(over.b, base.b), base.a});
}

void ImageDataSprite::CopyFromImage(const ImageDataSprite* source, bool updateTex) {
  const bool same_size =
      source && source->image_.width() == image_.width() && source->image_.height() == image_.height();
  // On a mismatch the present pixels stay, and an update asked for below sends those.
  if (Verify(same_size && !image_.empty())) image_ = source->image_;
  if (updateTex) UpdateTex();
}

void ImageDataSprite::UpdateTex() {
  if (Verify(texture() && !image_.empty())) texture()->Update(image_);
}

bool ImageDataSprite::SaveImage(const std::string& path) const { return Verify(!image_.empty()) && image_.Save(path); }
