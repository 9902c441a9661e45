/*
 * Loads, saves and edits pictures held as one unbroken run of four-byte pixels. Load asks the
 * texture cache which file holds a path, decodes that file, and crops the result when the picture
 * is a region of an atlas. PNG data goes through libpng, other files through SDL_image and
 * FromSurface. FromSurface and Save reach SDL through View, which lends it the bitmap's bytes
 * without a copy.
 */
#include "Engine/Render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/TextureCache.h"

namespace engine {
namespace {

constexpr size_t kChannels = 4;
constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface over the bitmap's own bytes.
Surface View(const Bitmap& bitmap) {
  // The surface borrows the pixels, so it must not outlive the bitmap, and freeing it leaves them
  // alone.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.data()), bitmap.width(), bitmap.height(),
                                             32, bitmap.width() * static_cast<int>(kChannels), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

bool IsPng(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  return bytes.starts_with(kSignature);
}

// The PNG library's own error handler writes to the console; its simplified reader keeps the reason instead, so
// that it reaches the log.
std::optional<Bitmap> DecodePng(std::string_view bytes, std::string& fault) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    fault = image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  // 16384 pixels a side. The check comes before the casts to int and the allocation, so a header
  // with huge dimensions costs no memory.
  constexpr png_uint_32 kLargest = 1U << 14U;
  if (image.width > kLargest || image.height > kLargest) {
    // libpng frees the image itself when a call fails or the read finishes; leaving between the
    // two calls makes it our job.
    png_image_free(&image);
    fault = "the picture is too large";
    return std::nullopt;
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr) == 0) {
    fault = image.message;
    return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> Decode(const std::string& full_path, std::string& fault) {
  const std::optional<std::string> bytes = Files::Shared().Read(full_path);
  // A file that could not be read also goes on to IMG_Load, whose error then becomes the reason.
  if (bytes && IsPng(*bytes)) return DecodePng(*bytes, fault);
  const Surface decoded(IMG_Load(full_path.c_str()), SDL_FreeSurface);
  if (!decoded) {
    fault = IMG_GetError();
    return std::nullopt;
  }
  return Bitmap::FromSurface(*decoded);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bytes_(kChannels * width_ * height_) {
  if (fill == Color::kTransparent) return;
  for (size_t i = 0; i < bytes_.size(); i += kChannels) std::memcpy(&bytes_[i], &fill, kChannels);
}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
  const TextureCache::Source source = TextureCache::Shared().Locate(path);
  const std::string full_path = Files::Shared().FullPath(source.image);
  if (full_path.empty()) {
    LogError("{}: no such picture", path);
    return std::nullopt;
  }
  std::string fault;
  std::optional<Bitmap> bitmap = Decode(full_path, fault);
  if (!bitmap) {
    LogError("{}: {}", source.image, fault);
    return std::nullopt;
  }
  if (!source.region) return bitmap;
  const Rect& part = *source.region;
  return bitmap->Crop(static_cast<int>(part.origin.x), static_cast<int>(part.origin.y),
                      static_cast<int>(part.size.width), static_cast<int>(part.size.height));
}

Bitmap Bitmap::FromSurface(SDL_Surface& surface) { return FromSurface(surface, 0, 0, surface.w, surface.h); }

Bitmap Bitmap::FromSurface(SDL_Surface& surface, int x, int y, int width, int height) {
  Bitmap bitmap(width, height);
  if (bitmap.empty()) return bitmap;
  // Blending would multiply the colours by their alpha on the way: a red of 200 at alpha 128 would
  // arrive as about 100. The mode stays changed on the caller's surface.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  // The blit clips the part to the surface and moves its target to match.
  SDL_Rect part{x, y, width, height};
  SDL_Rect target{0, 0, width, height};
  SDL_BlitSurface(&surface, &part, View(bitmap).get(), &target);
  return bitmap;
}

bool Bitmap::Save(const std::string& path) const {
  const Surface surface = View(*this);
  // The empty test comes first so that no encoder runs on a picture without pixels. Both encoders
  // return 0 on success.
  const bool saved = !empty() && (path.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)
                                                         : IMG_SavePNG(surface.get(), path.c_str())) == 0;
  if (!saved) LogError("{}: cannot save the picture: {}", path, empty() ? "it is empty" : IMG_GetError());
  return saved;
}

Color Bitmap::pixel(int x, int y) const {
  if (!Contains(x, y)) return Color::kTransparent;
  const std::uint8_t* bytes = &bytes_[Offset(x, y)];
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Bitmap::set_pixel(int x, int y, Color color) {
  if (Contains(x, y)) std::memcpy(&bytes_[Offset(x, y)], &color, kChannels);
}

// Goes through the checked pixel access, so whatever part lies outside this picture stays
// transparent. A negative size gives an empty bitmap.
Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) part.set_pixel(column, row, pixel(x + column, y + row));
  }
  return part;
}

void Bitmap::FlipVertically() {
  std::vector<std::uint8_t> flipped(bytes_.size());
  // Of three rows, row 0 lands in row 2 and row 1 stays. A bitmap with height but no width has no
  // bytes to index, hence the empty test.
  for (int y = 0; y < height_ && !empty(); ++y) {
    std::memcpy(&flipped[Offset(0, height_ - 1 - y)], &bytes_[Offset(0, y)], kChannels * width_);
  }
  bytes_.swap(flipped);
}

void Bitmap::Premultiply() {
  if (empty()) return;
  // SDL does this for one byte order only, but all that matters here is that the alpha comes last.
  const int pitch = width_ * static_cast<int>(kChannels);
  // The bytes are really R, G, B, A. Reading them as B, G, R, A merely swaps the names of two
  // channels that are scaled alike. On a big-endian machine alpha would not come last, and the
  // build stops here.
  static_assert(SDL_PIXELFORMAT_BGRA32 == SDL_PIXELFORMAT_ARGB8888);
  SDL_PremultiplyAlpha(width_, height_, SDL_PIXELFORMAT_ARGB8888, data(), pitch, SDL_PIXELFORMAT_ARGB8888, data(),
                       pitch);
}

void Bitmap::MakeOpaque() {
  for (std::uint8_t *pixel = data(), *end = pixel + bytes_.size(); pixel != end; pixel += kChannels) pixel[3] = 255;
}

void Bitmap::Unpremultiply() {
  for (std::uint8_t *pixel = data(), *end = pixel + bytes_.size(); pixel != end; pixel += kChannels) {
    const int alpha = pixel[3];
    // Zero would divide by zero, and full alpha would change nothing.
    if (alpha == 0 || alpha == 255) continue;
    // Half the alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // A colour greater than its alpha would exceed 255, so it is capped.
    for (int i = 0; i < 3; ++i)
      pixel[i] = static_cast<std::uint8_t>(std::min(255, (pixel[i] * 255 + alpha / 2) / alpha));
  }
}

}  // namespace engine
