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
  engine::RenderTexture* save_texture() const { return save_texture_; }
  GraphicsBoard* bg_graphics_board() const { return boards_.size() >= 2 ? boards_.back().get() : nullptr; }
  int graphics_boards_count() const { return static_cast<int>(boards_.size()); }
  engine::Sprite* native_sprite() const { return line_art_; }
  void ClearGraphicsBoards();

  // While on, a click fills the whole selected region.
  void SetFragBrushMode(bool on) { frag_brush_mode_ = on; }
  bool frag_brush_mode() const { return frag_brush_mode_; }
  bool IsFragBrushMode() const { return frag_brush_mode(); }
  // These two take effect with RefreshGraphicsInfo, or the next selection.
  void SetGraphicsScale(float scale) { graphics_scale_ = scale; }
  float graphics_scale() const { return graphics_scale_; }
  void SetGraphicsColor(engine::Color color) { graphics_color_ = color; }
  engine::Color graphics_color() const { return graphics_color_; }
  void RefreshGraphicsInfo();
  // Opaque white stands for the page's own colour.
  void SetBrush(engine::Sprite* stamp, engine::Color color);
  void SetEraser(engine::Sprite* stamp, bool fillBlack);
  bool IsBrushOrEraser() const { return is_brush_; }

  // Points are in the parent's space.
  void BrushClick(engine::Vec2 point);
  void BrushMove(engine::Vec2 from, engine::Vec2 to);

  // Does nothing: a page's regions and their masks are made from files that it does not keep, so there is nothing
  // here from which another page could be rebuilt.
  void CopyFrom(const FragmentGraphicBoard* /*other*/) {}

  // Draws the page, where it stands, into a picture file. The first save fixes the size.
  void SaveBoard(const std::string& path, engine::Size size, const SavedCallback& saved);

 private:
  bool InitWithFile(const std::string& nativeFile);
  void AddBoard(GraphicsBoard* board, int z_order);

  engine::Sprite* line_art_ = nullptr;
  std::vector<engine::RefPtr<GraphicsBoard>> boards_;
  engine::RefPtr<GraphicsBoard> current_;
  engine::RefPtr<engine::RenderTexture> save_texture_;
  float graphics_scale_ = 1;
  engine::Color graphics_color_;
  bool is_brush_ = true;
  bool frag_brush_mode_ = false;
};
