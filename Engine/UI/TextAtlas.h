#pragma once

#include <string>

#include "Engine/Render/Picture.h"
#include "Engine/UI/Widget.h"

namespace engine {

// Digits drawn from a picture that holds them side by side, in equal cells and in character order.
class TextAtlas : public Widget {
 public:
  static TextAtlas* Create(const std::string& path, int cell_count = 10, char first = '0');

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);

  Size natural_size() const override;

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override;
  Node* CloneSelf() const override;

 private:
  Size CellSize() const;

  Picture picture_;
  int cell_count_ = 10;
  char first_ = '0';
  std::string text_;
};

}  // namespace engine
