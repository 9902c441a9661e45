#include "Engine/Render/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine {
namespace {

constexpr std::array kFacePaths = {"fonts/font_ui.ttf", "fonts/font_cjk.ttc"};
// SDL_ttf measures in whole pixels, so it measures at a size where that hardly matters.
constexpr int kMeasuringSize = 512;
constexpr float kAdvanceWithoutFont = 0.6f;
constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 3;

// The pixels with ink in them, and one clear pixel all round for the filter. The glyph library draws in 32 bits.
SDL_Rect InkBounds(const SDL_Surface& surface) {
  if (surface.format->BytesPerPixel != 4) return {0, 0, surface.w, surface.h};
  const Uint32 alpha = surface.format->Amask;
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alpha) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? SDL_Rect{} : SDL_Rect{left - 1, top - 1, right - left + 3, bottom - top + 3};
}

// A font file, mapped rather than read: the typeface asks for its tables glyph by glyph as text needs them, and
// a read from the disk in the middle of a frame is what a slow device can least afford.
class MappedFile {
 public:
  explicit MappedFile(const std::string& full_path) {
    const int file = open(full_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    // The library reads a stream of at most an int's size.
    if (fstat(file, &status) == 0 && status.st_size > 0 && status.st_size <= std::numeric_limits<int>::max()) {
      void* bytes = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
      if (bytes != MAP_FAILED) {
        bytes_ = bytes;
        size_ = static_cast<size_t>(status.st_size);
      }
    }
    close(file);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (bytes_) munmap(bytes_, size_);
  }

  bool is_mapped() const { return bytes_ != nullptr; }
  // Null when the file could not be mapped. Each font handle reads it through a stream of its own.
  SDL_RWops* Stream() const { return bytes_ ? SDL_RWFromConstMem(bytes_, static_cast<int>(size_)) : nullptr; }

 private:
  void* bytes_ = nullptr;
  size_t size_ = 0;
};

}  // namespace

// One font file, opened once for measuring, once for drawing glyphs plain and once for drawing them outlined. Each
// handle keeps its size and outline, since setting either drops the handle's own cache of the typeface's glyphs.
class Font::Face {
 public:
  struct Drawing {
    Bitmap ink;
    Vec2 top_left{};
  };

  explicit Face(const std::string& path) : file_(Files::Shared().FullPath(path)) {
    if (!TTF_WasInit()) TTF_Init();
    for (Handle* handle : {&measuring_, &drawing_, &outlining_})
      handle->font.reset(TTF_OpenFontRW(file_.Stream(), 1, kMeasuringSize));
    if (!usable()) {
      const char* fault = file_.is_mapped() ? TTF_GetError() : "it cannot be read";
      LogError("{}: {}", path, Files::Shared().Exists(path) ? fault : "no such font");
      return;
    }
    for (Handle* handle : {&measuring_, &drawing_, &outlining_})
      TTF_SetFontHinting(handle->font.get(), TTF_HINTING_NONE);
  }

  bool usable() const { return measuring_.font && drawing_.font && outlining_.font; }
  bool Has(char32_t character) const { return usable() && TTF_GlyphIsProvided32(measuring_.font.get(), character); }

  float Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  Drawing Draw(char32_t character, int pixel_size, int outline) {
    TTF_Font* plain = drawing_.At(pixel_size, 0);
    int min_x = 0, max_y = 0;
    TTF_GlyphMetrics32(plain, character, &min_x, nullptr, nullptr, &max_y, nullptr);
    // The surface starts at the pen and the ascent, or further out for a glyph or outline that reaches past them.
    const Vec2 corner(std::min(min_x, 0) - outline, std::max(max_y, TTF_FontAscent(plain)) + outline);

    TTF_Font* font = outline > 0 ? outlining_.At(pixel_size, outline) : plain;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const SDL_Rect ink = InkBounds(*surface);
    return {Bitmap::FromSurface(*surface, ink.x, ink.y, ink.w, ink.h), corner + Vec2(ink.x, -ink.y)};
  }

 private:
  struct Handle {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    int pixel_size = kMeasuringSize;
    int outline = 0;

    TTF_Font* At(int size, int width) {
      if (size != pixel_size) TTF_SetFontSize(font.get(), pixel_size = size);
      if (width != outline) TTF_SetFontOutline(font.get(), outline = width);
      return font.get();
    }
  };

  // Outlives the handles that read it.
  MappedFile file_;
  Handle measuring_;
  Handle drawing_;
  Handle outlining_;
};

Font::Font() = default;
Font::~Font() = default;

Font& Font::Shared() {
  static auto* const instance = new Font;
  return *instance;
}

Font::Face* Font::FaceFor(char32_t character) {
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (!faces_[i]) faces_[i] = std::make_unique<Face>(kFacePaths[i]);
    if (faces_[i]->Has(character)) return faces_[i].get();
  }
  return faces_[0]->usable() ? faces_[0].get() : nullptr;
}

float Font::Advance(char32_t character) {
  const auto [entry, is_new] = advances_.try_emplace(character, kAdvanceWithoutFont);
  if (const Face* face = is_new ? FaceFor(character) : nullptr) entry->second = face->Advance(character);
  return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int pixel_size, int outline) {
  const auto [entry, is_new] = glyphs_.try_emplace({character, pixel_size, outline});
  if (Face* face = is_new ? FaceFor(character) : nullptr) {
    Face::Drawing drawing = face->Draw(character, pixel_size, outline);
    entry->second = Store(std::move(drawing.ink), drawing.top_left);
  }
  return entry->second;
}

Font::Glyph Font::Store(Bitmap ink, Vec2 top_left) {
  const int width = ink.width();
  const int height = ink.height();
  if (ink.empty() || std::max(width, height) > kPageSize) return {};
  if (shelf_x_ + width > kPageSize) {
    shelf_y_ += std::exchange(shelf_height_, 0);
    shelf_x_ = 0;
  }
  if (pages_.empty() || shelf_y_ + height > kPageSize) {
    pages_.emplace_back(Texture::Create(kPageSize, kPageSize));
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
  }
  pages_.back()->Update(shelf_x_, shelf_y_, std::move(ink));
  const Size size(Vec2(width, height));
  const Glyph glyph{pages_.back(), {Vec2(shelf_x_, shelf_y_), size}, {top_left - Vec2(0, height), size}};
  shelf_x_ += width;
  shelf_height_ = std::max(shelf_height_, height);
  return glyph;
}

void Font::Trim() {
  if (pages_.size() <= kMostPages) return;
  glyphs_.clear();
  pages_.clear();
}

void Font::Clear() {
  glyphs_.clear();
  pages_.clear();
  advances_.clear();
  faces_ = {};
}

}  // namespace engine
