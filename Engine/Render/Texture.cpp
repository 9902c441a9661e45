/*
 * Keeps a texture's pixels as a file path or a pending bitmap until Upload turns them into a
 * device texture. The handle counts only while device_generation_ equals the device's generation;
 * otherwise Upload makes a new one. Discard ends that match, so new contents are uploaded at the
 * next use.
 */
#include "Engine/Render/Texture.h"

#include <optional>
#include <string_view>

#include "Engine/Files/Files.h"
#include "Engine/Render/Device.h"

namespace engine {
namespace {

struct Extent {
  int width, height;
};

// The size that a PNG file declares, if the file is one and is not cut short.
std::optional<Extent> PeekPngSize(std::string_view file) {
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  // The end marker is checked because the size alone would let a truncated file through; such a
  // file goes to Bitmap::Load instead.
  if (file.size() < kHeightAt + 4 || !file.starts_with("\x89PNG") || !file.ends_with("IEND\xAE\x42\x60\x82")) return {};
  const auto number = [file](size_t at) {
    unsigned value = 0;
    // PNG numbers are big-endian: the bytes 0, 0, 2, 0 give 512. The cast keeps bytes above 127
    // from turning negative.
    for (const char byte : file.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(value);
  };
  const Extent size{number(kWidthAt), number(kHeightAt)};
  return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace

Texture::~Texture() { Discard(); }

Texture* Texture::Create(Bitmap bitmap) {
  auto* texture = Make<Texture>();
  texture->Update(std::move(bitmap));
  return texture;
}

Texture* Texture::Create(int width, int height) {
  auto* texture = Make<Texture>();
  texture->width_ = width;
  texture->height_ = height;
  return texture;
}

Texture* Texture::Load(const std::string& path) {
  // A missing file reads as empty text, has no size, and so ends in Bitmap::Load below.
  if (const std::optional<Extent> size = PeekPngSize(Files::Shared().Read(path).value_or(""))) {
    Texture* texture = Create(size->width, size->height);
    texture->path_ = Files::Shared().FullPath(path);
    return texture;
  }
  std::optional<Bitmap> bitmap = Bitmap::Load(path);
  return bitmap ? Create(std::move(*bitmap)) : nullptr;
}

void Texture::Update(Bitmap bitmap) {
  Discard();
  // With a path left in place, Upload would decode the old file instead of the new pixels.
  path_.clear();
  width_ = bitmap.width();
  height_ = bitmap.height();
  pending_ = std::move(bitmap);
}

void Texture::Update(int x, int y, Bitmap patch) {
  patch.Premultiply();
  Device::Current().UpdateTexture(Upload(), x, y, patch);
}

unsigned Texture::Upload() {
  if (device_generation_ == Device::generation()) return handle_;
  // Pending pixels are moved out and freed after the upload. A file that no longer decodes becomes
  // a 1 x 1 texture, while width_ and height_ keep the declared size.
  Bitmap pixels = path_.empty() ? std::exchange(pending_, {}) : Bitmap::Load(path_).value_or(Bitmap(1, 1));
  pixels.Premultiply();
  handle_ = pixels.empty() ? Device::Current().CreateTexture(width_, height_, nullptr)
                           : Device::Current().CreateTexture(pixels.width(), pixels.height(), &pixels);
  device_generation_ = Device::generation();
  return handle_;
}

void Texture::Discard() {
  // A handle from an earlier device means nothing to the present one, where the same number may
  // name another texture.
  if (device_generation_ == Device::generation()) Device::Current().DeleteTexture(handle_);
  device_generation_ = 0;
}

}  // namespace engine
