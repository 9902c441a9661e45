/*
 * Holds a stack of boards, each of them both a child node and an entry of boards_, in the same
 * order. Push is the one way in, and ClearGraphicsBoards takes all of them out of both places.
 * Strokes and tool changes go to the last entry only, after points have been moved from the
 * parent's space to that board's corner. With an empty stack they do nothing.
 */
#include "Classes/Shared/Custom/OverlayGraphicsBoard.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace {

// Must stay below kRemoveSeconds, or the boards would vanish with paint still showing; the margin
// now is 0.1 seconds.
constexpr float kFadeSeconds = 1.2f;
// The boards go a little after their paint has faded.
constexpr float kRemoveSeconds = 1.3f;

}  // namespace

OverlayGraphicsBoard* OverlayGraphicsBoard::Create(const std::string& nativeFile, const std::string& graphicsFile,
                                                   Color color) {
  auto* overlay = Make<OverlayGraphicsBoard>();
  return overlay->Init(nativeFile, graphicsFile, color) ? overlay : nullptr;
}

bool OverlayGraphicsBoard::Init(const std::string& nativeFile, const std::string& graphicsFile, Color color) {
  set_anchor_point({0.5f, 0.5f});
  ChangeGraphicsBoard(nativeFile, graphicsFile, color);
  return true;
}

void OverlayGraphicsBoard::CopyFrom(const OverlayGraphicsBoard* other) {
  // Copying itself would clear the very stack it is about to copy, and leave the overlay with no board at all.
  if (!other || other == this) return;
  ClearGraphicsBoards();
  // Copied from the bottom up, so the order of the stack is kept. Each board is pushed empty and
  // then filled.
  for (const GraphicsBoard* board : other->boards_) ChangeGraphicsBoardNull()->CopyFrom(board);
  // Comes last: clearing has emptied the name, and pushing an empty board does not set it.
  current_native_ = other->current_native();
}

GraphicsBoard* OverlayGraphicsBoard::ChangeGraphicsBoard(const std::string& nativeFile, const std::string& graphicsFile,
                                                         Color color) {
  GraphicsBoard* board = GraphicsBoard::Create(nativeFile, graphicsFile, EGraphicsBoardMode::kStencil, color);
  // Left before the name changes, so current_native_ still tells of the board that was on top.
  if (!Verify(board)) return nullptr;
  current_native_ = nativeFile;
  return Push(board);
}

GraphicsBoard* OverlayGraphicsBoard::ChangeGraphicsBoardNull() { return Push(GraphicsBoard::Create()); }

void OverlayGraphicsBoard::ClearGraphicsBoards() {
  // boards_ still holds a reference while each board leaves the tree, so none is freed before the
  // list is cleared.
  for (GraphicsBoard* board : boards_) board->RemoveFromParent();
  boards_.clear();
  current_native_.clear();
}

void OverlayGraphicsBoard::ClearGraphicsBoardsSlowly() {
  for (GraphicsBoard* board : boards_) board->ClearRenderTextureSlowly(kFadeSeconds);
  RunAction(act::After(kRemoveSeconds, [this] { ClearGraphicsBoards(); }));
}

void OverlayGraphicsBoard::BrushClick(Vec2 point) {
  // With the corner at (100, 50), a click at (130, 90) reaches the board as (30, 40).
  if (!boards_.empty()) boards_.back()->BrushClick(point - boards_.back()->CornerWithin(*this));
}

void OverlayGraphicsBoard::BrushMove(Vec2 from, Vec2 to) {
  if (boards_.empty()) return;
  const Vec2 corner = boards_.back()->CornerWithin(*this);
  boards_.back()->BrushMove(from - corner, to - corner);
}

// Reaches the top board alone; one pushed later does not take this stamp over.
void OverlayGraphicsBoard::SetBrush(Sprite* stamp, Color color) {
  if (!boards_.empty()) boards_.back()->SetBrush(stamp, color);
}

void OverlayGraphicsBoard::SetEraser(Sprite* stamp, bool fillBlack) {
  if (!boards_.empty()) boards_.back()->SetEraser(stamp, fillBlack);
}

GraphicsBoard* OverlayGraphicsBoard::Push(GraphicsBoard* board) {
  AddChild(board);
  board->set_anchor_point({0.5f, 0.5f});
  return boards_.emplace_back(board);
}
