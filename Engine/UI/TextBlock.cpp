/*
 * Decodes UTF-8 and breaks it into measured lines. Wrap splits the text at line feeds, and
 * AddParagraph takes one line after another off each paragraph, as long as FirstLineLength allows.
 * That function also sets splits_a_word, which Fit reads when it repeats Wrap at smaller and
 * smaller sizes.
 */
#include "Engine/UI/TextBlock.h"

#include <algorithm>
#include <bit>
#include <ranges>

#include "Engine/Render/Font.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 8;
// Lets a text fit the box that was measured from it.
constexpr float kSlack = 0.01f;

// Everything from here up counts, so kana, Hangul and emoji allow breaks too.
bool IsIdeographic(char32_t character) { return character >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）」』》”…";
  constexpr std::u32string_view kNeverLast = U"(（「『《“";
  // These rules win over the ones below. As a space may not come first, a break falls after a
  // whole run of spaces.
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == ' ' || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

float Measure(std::u32string_view text, float font_size) {
  float width = 0;
  for (const char32_t character : text) width += Font::Shared().Advance(character);
  return width * font_size;
}

// How many characters of the paragraph go on its first line.
size_t FirstLineLength(std::u32string_view paragraph, float max_width, TextBlock& block) {
  size_t last_break = 0;
  float width = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && MayBreakBetween(paragraph[i - 1], paragraph[i])) last_break = i;
    width += Font::Shared().Advance(paragraph[i]) * block.font_size;
    // A space may hang over the edge, as AddParagraph trims it from a line that is followed by
    // another.
    if (width <= max_width + kSlack || paragraph[i] == ' ') continue;
    block.splits_a_word |= last_break == 0;
    // At least one character, or AddParagraph would never finish in a box narrower than a letter.
    return last_break > 0 ? last_break : std::max<size_t>(i, 1);
  }
  return paragraph.size();
}

void AddParagraph(std::u32string_view paragraph, float max_width, TextBlock& block) {
  // Runs once even for an empty paragraph, which keeps blank lines.
  do {
    std::u32string_view line =
        paragraph.substr(0, max_width > 0 ? FirstLineLength(paragraph, max_width, block) : paragraph.npos);
    paragraph.remove_prefix(line.size());
    while (!paragraph.empty() && line.ends_with(' ')) line.remove_suffix(1);
    block.lines.push_back({std::u32string(line), Measure(line, block.font_size)});
  } while (!paragraph.empty());
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the length: 0xE4 has three, so two more bytes follow.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int missing = length == 0 ? 0 : length - 1;
    // Stops at a byte that does not continue the character and leaves it to start the next one.
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
      character = character << 6 | (text[i++] & 0x3F);
    decoded.push_back(missing > 0 || length == 1 || length > 4 ? kReplacement : character);
  }
  return decoded;
}

TextBlock TextBlock::Wrap(std::string_view text, float font_size, float max_width) {
  TextBlock block{.font_size = font_size};
  std::u32string characters = DecodeUtf8(text);
  // Makes a carriage return and line feed count as one break.
  std::erase(characters, U'\r');
  for (const auto paragraph : std::views::split(characters, U'\n')) {
    AddParagraph({paragraph.begin(), paragraph.end()}, max_width, block);
  }
  return block;
}

TextBlock TextBlock::Fit(std::string_view text, float font_size, Size box) {
  for (;; --font_size) {
    TextBlock block = Wrap(text, font_size, box.width);
    // The space above the first line and below the last may stick out.
    const float height = block.size().height - (kLineHeight - 1) * font_size;
    const bool fits = !block.splits_a_word && (box.height <= 0 || height <= box.height + kSlack);
    // At the smallest size the block is returned even if it does not fit. From 24 the last try is
    // 8; a size that starts below 8 is tried once.
    if (fits || font_size - 1 < kSmallestFontSize) return block;
  }
}

Size TextBlock::size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, static_cast<float>(lines.size()) * kLineHeight * font_size};
}

}  // namespace engine
