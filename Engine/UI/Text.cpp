/*
 * Measures a string, lays it out in lines and draws it glyph by glyph. Setters that affect its
 * measure go through Invalidate, which renews unwrapped_size_ and announces a new natural size.
 * The laid-out block is built on demand by Block and dropped in OnResized alone, so a changed text
 * relies on NaturalSizeChanged leading there. Colours, outline and alignment are read while
 * drawing and leave the block as it is.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Font.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/TextBlock.h"

namespace engine {
namespace {

// Glyphs fall between pixels; drawn from a slightly larger picture they stay sharp.
constexpr float kOversampling = 1.25f;

// Beyond this a text is drawn from a smaller picture and blurs a little, rather than fill the glyph atlas.
constexpr float kLargestDrawnScale = 3;

// In steps of a half, so that a pulsing text does not fill the glyph atlas with sizes.
float DrawnScale(const Transform& transform) {
  // A scale of 1.3 gives 1.5; anything smaller than 1 is drawn from the full-size picture.
  return std::clamp(std::round(2 * std::hypot(transform.c, transform.d)) / 2, 1.0f, kLargestDrawnScale);
}

}  // namespace

// Defined here, where TextBlock is complete, because the header only declares it and unique_ptr
// must be able to delete it.
Text::Text() = default;
Text::~Text() = default;

Text* Text::Create(const std::string& text, float font_size) {
  auto* widget = Make<Text>();
  widget->font_size_ = font_size;
  widget->set_text(text);
  return widget;
}

void Text::set_text(const std::string& text) {
  // Cleared even when the text is the same, so an id has to be set after the text.
  text_id_ = 0;
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Text::set_font_size(float size) {
  font_size_ = size;
  Invalidate();
}

void Text::SetOutline(Color color, float width) {
  look_.outline_color = color;
  look_.outline_width = width;
}

void Text::SetAlignment(EHAlign horizontal, EVAlign vertical) {
  look_.horizontal = horizontal;
  look_.vertical = vertical;
}

void Text::set_max_width(float width) {
  look_.max_width = width;
  Invalidate();
}

void Text::Invalidate() {
  unwrapped_size_ = TextBlock::Wrap(text_, font_size_, 0).size();
  NaturalSizeChanged();
}

void Text::OnResized() { block_.reset(); }

Size Text::natural_size() const {
  const bool too_wide = look_.max_width > 0 && unwrapped_size_.width > look_.max_width;
  // The height is not reduced with the width. A text 300 wide with a limit of 200 reports 200, and
  // Block then draws it at two thirds of its font size.
  return {too_wide ? look_.max_width : unwrapped_size_.width, unwrapped_size_.height};
}

int Text::line_count() const {
  // Wraps afresh at the full font size, since Block may hold a smaller fitted one.
  return static_cast<int>(TextBlock::Wrap(text_, font_size_, auto_size() ? 0 : width()).lines.size());
}

float Text::line_height() const { return font_size_ * TextBlock::kLineHeight; }

float Text::fitted_font_size() const { return Block().font_size; }

const TextBlock& Text::Block() const {
  if (block_) return *block_;
  const float shrink = unwrapped_size_.width > 0 ? natural_size().width / unwrapped_size_.width : 1;
  block_ = std::make_unique<TextBlock>(auto_size() ? TextBlock::Wrap(text_, font_size_ * shrink, 0)
                                                   : TextBlock::Fit(text_, font_size_, content_size()));
  return *block_;
}

// Where the pen starts on the line's baseline.
Vec2 Text::LineOrigin(int line) const {
  const TextBlock& block = Block();
  const float line_width = block.lines.empty() ? 0 : block.lines[line].width;
  const float pitch = block.font_size * TextBlock::kLineHeight;
  // An empty text has no lines but is placed as if it had one, which gives EndOfText a sensible
  // spot.
  const float spare_height = height() - std::max(block.size().height, pitch);
  const float top = height() - spare_height * static_cast<float>(look_.vertical) / 2;
  // One line at size 20, centred in a height of 100, has a pitch of 24 and its top at 62, so its
  // baseline is at 62 - 24 + 5 = 43.
  return {(width() - line_width) * static_cast<float>(look_.horizontal) / 2,
          top - pitch * static_cast<float>(line + 1) + block.font_size * TextBlock::kBaseline};
}

Vec2 Text::EndOfText() const {
  const auto& lines = Block().lines;
  return lines.empty() ? LineOrigin(0) : LineOrigin(static_cast<int>(lines.size()) - 1) + Vec2(lines.back().width, 0);
}

void Text::Draw(Renderer& renderer, const DrawState& state) {
  if (state.tint.a == 0) return;
  // The outline goes first so that the letters cover its inner part.
  if (look_.outline_width > 0) DrawGlyphs(renderer, state, look_.outline_color, look_.outline_width);
  DrawGlyphs(renderer, state, look_.color, 0);
  for (int i = 0; look_.underline > 0 && i < std::ssize(Block().lines); ++i) {
    const Vec2 start = LineOrigin(i) - Vec2(0, Block().font_size / 8 + look_.underline);
    renderer.FillRect(state.transform, {start, {Block().lines[i].width, look_.underline}},
                      Modulate(look_.color, state.tint));
  }
}

void Text::DrawGlyphs(Renderer& renderer, const DrawState& state, Color color, float outline) const {
  const TextBlock& block = Block();
  const float density = renderer.pixels_per_unit() * DrawnScale(state.transform) * kOversampling;
  const int pixel_size = std::max(1, static_cast<int>(std::lround(block.font_size * density)));
  // The outline shrinks with a fitted text. Taking off a quarter forgives a slight excess: 2.2
  // pixels become 2, but 2.3 become 3.
  const int outline_pixels = static_cast<int>(std::ceil(outline * density * block.font_size / font_size_ - 0.25f));
  const float unit = block.font_size / static_cast<float>(pixel_size);
  Font& font = Font::Shared();
  for (int i = 0; i < std::ssize(block.lines); ++i) {
    Vec2 pen = LineOrigin(i);
    for (const char32_t character : block.lines[i].characters) {
      if (const Font::Glyph& glyph = font.GetGlyph(character, pixel_size, outline_pixels); glyph.texture) {
        renderer.DrawRect({glyph.texture, material()}, state.transform,
                          {pen + glyph.bounds.origin * unit, glyph.bounds.size * unit}, glyph.region,
                          Modulate(color, state.tint));
      }
      // Advances are in font sizes, as in TextBlock's measuring, so the drawn width does not
      // depend on the rounded pixel size. Characters without a texture still take their space.
      pen.x += font.Advance(character) * block.font_size;
    }
  }
}

Node* Text::CloneSelf() const { return CopyTextTo(Create()); }

Text* Text::CopyTextTo(Text* copy) const {
  copy->text_ = text_;
  copy->text_id_ = text_id_;
  copy->font_size_ = font_size_;
  copy->look_ = look_;
  // Copied along because the text is written directly, without the measuring that set_text would
  // do.
  copy->unwrapped_size_ = unwrapped_size_;
  CopyWidgetTo(copy);
  return copy;
}

}  // namespace engine
