#pragma once

#include <vector>

#include "Classes/Shared/Custom/GraphicsBoard.h"

// An undo stack for one board: snapshots of its paint.
class GraphicsBoardTool : public engine::Ref {
 public:
  static GraphicsBoardTool* Create(GraphicsBoard* board);
  bool Init(GraphicsBoard* board);

  void PushRender();
  // Puts the latest snapshot back on the board and forgets it.
  void PopRender();
  void ClearRenders(bool clearBoard);

  // Measures the share of the layer that holds paint, from 0 to 1.
  float CountDrawRate();
  float last_draw_rate() const { return last_draw_rate_; }
  const std::vector<engine::RefPtr<engine::Sprite>>& render_sprites() const { return render_sprites_; }

 private:
  engine::RenderTexture* layer() const { return board_ ? board_->render_texture() : nullptr; }

  engine::RefPtr<GraphicsBoard> board_;
  std::vector<engine::RefPtr<engine::Sprite>> render_sprites_;
  float last_draw_rate_ = 0;
};
