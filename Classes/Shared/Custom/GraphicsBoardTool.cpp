#include "Classes/Shared/Custom/GraphicsBoardTool.h"

#include "Engine/Base/Log.h"

using namespace engine;

GraphicsBoardTool* GraphicsBoardTool::Create(GraphicsBoard* board) {
  auto* tool = Make<GraphicsBoardTool>();
  return tool->Init(board) ? tool : nullptr;
}

// A tool without its board is told and still made: every step below then finds no paint layer and does nothing.
bool GraphicsBoardTool::Init(GraphicsBoard* board) {
  Verify(board);
  ClearRenders(false);
  board_ = board;
  return true;
}

void GraphicsBoardTool::PushRender() {
  // A board without its paint layer has nothing to take a snapshot of; the stack is left as it was.
  Sprite* snapshot = layer() ? Sprite::CreateWithTexture(Texture::Create(layer()->ReadBack())) : nullptr;
  if (Verify(snapshot)) render_sprites_.emplace_back(snapshot);
}

void GraphicsBoardTool::PopRender() {
  if (render_sprites_.empty()) return;
  if (Verify(render_sprites_.back())) board_->ReplaceDisplay(*render_sprites_.back());
  render_sprites_.pop_back();
}

void GraphicsBoardTool::ClearRenders(bool clearBoard) {
  render_sprites_.clear();
  if (clearBoard && board_) board_->ClearRenderTexture();
}

float GraphicsBoardTool::CountDrawRate() {
  if (!layer()) return last_draw_rate_;
  const Bitmap paint = layer()->ReadBack();
  int painted = 0;
  for (int y = 0; y < paint.height(); ++y) {
    for (int x = 0; x < paint.width(); ++x) painted += paint.pixel(x, y).a > 0 ? 1 : 0;
  }
  return last_draw_rate_ = static_cast<float>(painted) / static_cast<float>(paint.width() * paint.height());
}
