#pragma once

#include "Classes/Implementary/GameObject/Monster/GameMonster.h"

class GraphicsBoard;
class OverlayGraphicsBoard;

// A picture that a graphics prop paints on or wipes. It lays a drawing board, or a stack of them, over its image
// whenever it is given a picture.
class GameGraphicsMonster : public GameMonster {
 public:
  static GameGraphicsMonster* Create() { return engine::Make<GameGraphicsMonster>(); }

  void CopyFrom(engine::Ref* other) override;
  void Ready() override;
  void Clear() override;
  void RefreshImgRes(int res_id) override;

  void InitGraphics();
  // The mask picture is also the brush.
  void InitGraphics(const engine::ImageView* image, int maskResId, int mode);
  // Paints from the end of the last stroke, once the point is far enough from it.
  void DrawBoard(engine::Vec2 world_point);
  void SetBrushOrEraser(bool brush);
  // Only for a stack: lays a board of that picture on top, unless the top one shows it already.
  void ChangeGraphicsBoard(int res_id, bool brush);
  void ChangeGraphicsBoard(const std::string& file, bool brush);
  void ClearBoard();
  void ClearBoardSlowly();

  bool is_draw() const { return is_draw_; }
  void set_is_draw(bool draw) { is_draw_ = draw; }
  bool is_brush() const { return is_brush_; }
  // The end of the last stroke, in world coordinates.
  engine::Vec2 draw_touch_last_pos() const { return draw_touch_last_pos_; }
  void set_draw_touch_last_pos(engine::Vec2 world_point) { draw_touch_last_pos_ = world_point; }
  // At most one of the two exists.
  GraphicsBoard* graphics_board() const;
  OverlayGraphicsBoard* overlay_graphics_board() const;

 private:
  // The board of the model's picture and row, laid over this monster.
  void InitBoardFrom(const GameGraphicsMonster& model);
  // Null when the row gives no such tool.
  const StaticRes* FindTool(bool brush, const field::Asker& asker) const;
  template <typename Operation>
  void WithBoard(Operation operation) const;

  bool is_draw_ = false;
  bool is_brush_ = true;
  engine::Vec2 draw_touch_last_pos_{0, 0};
  engine::WeakPtr<engine::Node> board_;
};
