#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Widget.h"

namespace engine {

struct TextBlock;

enum class EHAlign : int { kLeft, kCenter, kRight };
enum class EVAlign : int { kTop, kCenter, kBottom };

// UTF-8 text in the game's font. With auto size the widget is as large as its text as soon as that is set.
// Given a size, the text wraps in that box, and is drawn smaller than its font size if it would not fit.
class Text : public Widget {
 public:
  Text();
  ~Text() override;
  static Text* Create(const std::string& text = {}, float font_size = 24);

  Text* Clone() const { return static_cast<Text*>(Node::Clone()); }

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  // The id that its layout gave the text by; 0 once it has been set to anything else.
  int text_id() const { return text_id_; }
  void set_text_id(int id) { text_id_ = id; }
  float font_size() const { return font_size_; }
  void set_font_size(float size);
  Color text_color() const { return look_.color; }
  void set_text_color(Color color) { look_.color = color; }
  // The width is how far it reaches beyond the letters; 0 for none.
  void SetOutline(Color color, float width);
  Color outline_color() const { return look_.outline_color; }
  float outline_width() const { return look_.outline_width; }
  // The line's thickness; 0 for none.
  float underline() const { return look_.underline; }
  void set_underline(float width) { look_.underline = width; }
  void SetAlignment(EHAlign horizontal, EVAlign vertical = EVAlign::kCenter);
  // With auto size: a longer text is drawn smaller, to be no wider than this. 0 for no limit.
  void set_max_width(float width);

  // What the text needs at its font size without wrapping.
  Size natural_size() const override;
  // After wrapping, at the font size.
  int line_count() const;
  float line_height() const;
  // The font size it is drawn at.
  float fitted_font_size() const;

 protected:
  void Draw(Renderer& renderer, const DrawState& state) override;
  void OnResized() override;
  Node* CloneSelf() const override;
  Text* CopyTextTo(Text* copy) const;
  // Just after the last letter, on the line's foot.
  Vec2 EndOfText() const;

 private:
  struct Look {
    Color color{255, 255, 255, 255};
    Color outline_color{0, 0, 0, 255};
    float outline_width = 0;
    float underline = 0;
    float max_width = 0;
    EHAlign horizontal = EHAlign::kCenter;
    EVAlign vertical = EVAlign::kCenter;
  };

  void Invalidate();
  const TextBlock& Block() const;
  Vec2 LineOrigin(int line) const;
  void DrawGlyphs(Renderer& renderer, const DrawState& state, Color color, float outline) const;

  std::string text_;
  int text_id_ = 0;
  float font_size_ = 24;
  Look look_;
  Size unwrapped_size_;
  mutable std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
