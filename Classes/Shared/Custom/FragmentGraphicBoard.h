#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Shared/Custom/GraphicsBoard.h"

// A colouring page: line art on top, a board for each of its regions below, and one for all the rest. A touch
// selects the region under it, and paint stays inside that. Add the fragments first, then the background.
class FragmentGraphicBoard : public engine::Node {
 public:
  using SavedCallback = std::function<void(engine::RenderTexture* texture, const std::string& path)>;

  // Null when the line art is missing.
  static FragmentGraphicBoard* Create(const std::string& nativeFile);

  void AddFragment(const std::string& maskFile, const std::string& graphicsFile, engine::Color color);
  void AddBackground(const engine::Rect& rect, const std::string& graphicsFile, engine::Color color);

  void SelectCurGraphicsBoard(engine::Vec2 world_point);
  void SetCurGraphicsBoard(GraphicsBoard* board) { current_ = board; }
  // An index that is out of range changes nothing.
  void SetCurGraphicsBoard(int index);
  GraphicsBoard* cur_graphics_board() const { return current_; }
  GraphicsBoard* bg_graphics_board() const { return boards_.size() >= 2 ? boards_.back().get() : nullptr; }
  int graphics_boards_count() const { return static_cast<int>(boards_.size()); }
  engine::Sprite* native_sprite() const { return line_art_; }
  void ClearGraphicsBoards();

  // While on, a click fills the whole selected region.
  void SetFragBrushMode(bool on) { fill_on_click_ = on; }
  bool IsFragBrushMode() const { return fill_on_click_; }
  // These two take effect with RefreshGraphicsInfo, or the next selection.
  void SetGraphicsScale(float scale) { stamp_scale_ = scale; }
  void SetGraphicsColor(engine::Color color) { color_ = color; }
  void RefreshGraphicsInfo();
  // Opaque white stands for the page's own colour.
  void SetBrush(engine::Sprite* stamp, engine::Color color);
  void SetEraser(engine::Sprite* stamp, bool fillBlack);
  bool IsBrushOrEraser() const { return is_brush_; }

  // Points are in the parent's space.
  void BrushClick(engine::Vec2 point);
  void BrushMove(engine::Vec2 from, engine::Vec2 to);

  // Draws the page, where it stands, into a picture file. The first save fixes the size.
  void SaveBoard(const std::string& path, engine::Size size, const SavedCallback& saved);

 private:
  bool InitWithFile(const std::string& nativeFile);
  void AddBoard(GraphicsBoard* board, int z_order);

  engine::Sprite* line_art_ = nullptr;
  std::vector<engine::RefPtr<GraphicsBoard>> boards_;
  engine::RefPtr<GraphicsBoard> current_;
  engine::RefPtr<engine::RenderTexture> save_texture_;
  float stamp_scale_ = 1;
  engine::Color color_;
  bool is_brush_ = true;
  bool fill_on_click_ = false;
};
