/*
 * Draws a string from a strip of equal cells, picking each cell by the character's distance from
 * first_ and moving on by one cell width per character.
 */
#include "Engine/UI/TextAtlas.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"

namespace engine {

TextAtlas* TextAtlas::Create(const std::string& path, int cell_count, char first) {
  auto* atlas = Make<TextAtlas>();
  atlas->picture_ = Picture::Load(path);
  // At least 1, because CellSize divides by it.
  atlas->cell_count_ = std::max(cell_count, 1);
  atlas->first_ = first;
  return atlas;
}

void TextAtlas::set_text(const std::string& text) {
  text_ = text;
  NaturalSizeChanged();
}

Size TextAtlas::CellSize() const {
  return {picture_.size().width / static_cast<float>(cell_count_), picture_.size().height};
}

Size TextAtlas::natural_size() const {
  // Counts every byte, with or without a cell: "12:30" in cells 20 wide takes 100.
  return {CellSize().width * static_cast<float>(text_.size()), CellSize().height};
}

void TextAtlas::Draw(Renderer& renderer, const DrawState& state) {
  const Size cell = CellSize();
  Vec2 pen{};
  for (const char character : text_) {
    // With '0' first, '7' is cell 7, which starts 140 into the strip if cells are 20 wide. A
    // character outside the strip leaves a blank cell.
    if (const int index = character - first_; picture_ && index >= 0 && index < cell_count_) {
      const Rect region(picture_.region.origin + Vec2(cell.width * static_cast<float>(index), 0), cell);
      renderer.DrawRect({picture_.texture, material()}, state.transform, {pen, cell}, region, state.tint);
    }
    pen.x += cell.width;
  }
}

Node* TextAtlas::CloneSelf() const {
  auto* copy = Make<TextAtlas>();
  copy->picture_ = picture_;
  copy->cell_count_ = cell_count_;
  copy->first_ = first_;
  copy->text_ = text_;
  return CopyWidgetTo(copy);
}

}  // namespace engine
