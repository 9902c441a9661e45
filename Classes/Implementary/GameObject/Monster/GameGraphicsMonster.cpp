/*
 * Lays a drawing board over a monster and paints or erases on it along the finger's path. The
 * board is built from the monster's picture and the row's board event whenever the picture is
 * refreshed, or from another monster's in CopyFrom. It is either a single GraphicsBoard or an
 * OverlayGraphicsBoard stack, both held in board_, and the accessors tell them apart by cast.
 * Strokes are drawn only while is_draw_ is set, and is_brush_ remembers which tool the board
 * holds.
 */
#include "Classes/Implementary/GameObject/Monster/GameGraphicsMonster.h"

#include <cmath>
#include <string>

#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Shared/Custom/EGraphicsBoardMode.h"
#include "Classes/Shared/Custom/GraphicsBoard.h"
#include "Classes/Shared/Custom/OverlayGraphicsBoard.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace field;
using enum EMonsterEvent;

namespace {

// The parameters of the board event.
constexpr int kModeParam = 1;
constexpr int kBrushParam = 2;
constexpr int kEraserParam = 3;

// This mode builds the stack; any other value is passed to the single board as its
// EGraphicsBoardMode.
constexpr int kStackMode = 5;
constexpr float kShortestStroke = 40;
constexpr float kEraserScale = 2.4f;
constexpr float kSlowClearSeconds = 0.5f;

}  // namespace

GraphicsBoard* GameGraphicsMonster::graphics_board() const { return dynamic_cast<GraphicsBoard*>(board_.get()); }

OverlayGraphicsBoard* GameGraphicsMonster::overlay_graphics_board() const {
  return dynamic_cast<OverlayGraphicsBoard*>(board_.get());
}

// The operation is compiled for both kinds of board, so it may call only what both offer. With no
// board it does not run.
template <typename Operation>
void GameGraphicsMonster::WithBoard(Operation operation) const {
  if (GraphicsBoard* board = graphics_board()) operation(*board);
  if (OverlayGraphicsBoard* stack = overlay_graphics_board()) operation(*stack);
}

void GameGraphicsMonster::CopyFrom(Ref* other) {
  GameMonster::CopyFrom(other);
  const auto* source = dynamic_cast<GameGraphicsMonster*>(other);
  if (!source || source == this || !Verify(source->image_node(), "CopyFrom")) return;
  if (!source->ExistFsmEvent(kBoard)) return;
  // The boards are laid over this monster, but made from the other's picture and row.
  InitBoardFrom(*source);
  // The new board has to exist before the drawing can be copied, and the copy is made only between
  // boards of the same kind.
  if (graphics_board() && source->graphics_board()) graphics_board()->CopyFrom(source->graphics_board());
  if (overlay_graphics_board() && source->overlay_graphics_board()) {
    overlay_graphics_board()->CopyFrom(source->overlay_graphics_board());
  }
}

void GameGraphicsMonster::Ready() {
  GameMonster::Ready();
  ClearBoard();
}

void GameGraphicsMonster::Clear() {
  ClearBoard();
  GameMonster::Clear();
  draw_touch_last_pos_ = {0, 0};
  is_draw_ = false;
}

// The board is made from the picture's path, so a new picture needs a new board, and what was
// drawn on the old one goes with it. The base runs first to put the new picture in place.
void GameGraphicsMonster::RefreshImgRes(int res_id) {
  GameMonster::RefreshImgRes(res_id);
  InitGraphics();
}

void GameGraphicsMonster::InitGraphics() {
  if (!ExistFsmEvent(kBoard) || !Verify(image_node(), "InitGraphics")) return;
  InitBoardFrom(*this);
}

// The brush picture serves as the mask. From an entry of 300, 5, 12, 13 the mode is 5, which makes
// a stack, and the mask is picture 12; the eraser's 13 is not needed yet.
void GameGraphicsMonster::InitBoardFrom(const GameGraphicsMonster& model) {
  const EventList<EMonsterEvent> board = model.events();
  InitGraphics(model.image_node(), board.Param(kBoard, kBrushParam), board.Param(kBoard, kModeParam));
}

void GameGraphicsMonster::InitGraphics(const ImageView* image, int maskResId, int mode) {
  Node* parent = node() ? node()->parent() : nullptr;
  if (!image || !parent) return;
  // The old board is taken off its parent before the pointer is dropped; otherwise it would stay
  // on the scene under the new one.
  if (board_) board_->RemoveFromParent();
  board_ = nullptr;
  // Without its mask a stack is still laid, empty, so that later boards can be pushed on it; a single board then
  // fails below.
  const StaticRes* mask = PictureById(maskResId, {__func__});
  const std::string mask_file = mask ? mask->res_file() : std::string();

  const bool stack = mode == kStackMode;
  if (stack) {
    board_ = OverlayGraphicsBoard::Create(image->picture_path(), mask_file, Color::kWhite);
  } else {
    board_ =
        GraphicsBoard::Create(image->picture_path(), mask_file, static_cast<EGraphicsBoardMode>(mode), Color::kWhite);
  }
  if (!Verify(board_.get(), "InitGraphics")) return;
  // A new board starts with its brush. Were the flag left at the eraser, asking for the eraser would change nothing
  // and the new board would go on painting.
  is_brush_ = true;
  parent->AddChild(board_.get(), node()->z_order());
  // A stack is centred on the node's position, while a single board is placed by its corner at the
  // monster's world position.
  board_->set_anchor_point(stack ? Vec2(0.5f, 0.5f) : Vec2(0, 0));
  board_->set_position(stack ? node()->position() : parent->ConvertToNodeSpace(GetWorldPos()));
  // The board is the node's sibling, not its child, so it does not inherit the scale and must be
  // given it.
  board_->set_scale(node()->scale_xy());
}

void GameGraphicsMonster::DrawBoard(Vec2 world_point) {
  const Node* parent = node() ? node()->parent() : nullptr;
  if (!is_draw_ || !parent || !ExistFsmEvent(kBoard)) return;
  const Vec2 stroke = world_point - draw_touch_last_pos_;
  // Short moves add up, because the last point stays where it was. A move of 30 by 20 is about 36
  // long and waits; one of 30 by 30 is about 42 and goes on.
  if (std::hypot(stroke.x, stroke.y) < kShortestStroke) return;

  // The exchange yields the old point and stores the new one, so the next stroke starts where this
  // one ended, even if this one ends outside the monster and is not drawn.
  const Vec2 from = parent->ConvertToNodeSpace(std::exchange(draw_touch_last_pos_, world_point));
  const Vec2 to = parent->ConvertToNodeSpace(world_point);
  const Size size = node()->content_size();
  // Position less anchor times size gives the lower-left corner in the parent's space. At (200,
  // 100), anchored at its middle and 100 by 60 in size, the node spans (150, 70) to (250, 130).
  if (Rect(node()->position() - node()->anchor_point() * size.vec(), size).Contains(to)) {
    WithBoard([&](auto& board) { board.BrushMove(from, to); });
  }
}

// A parameter the row leaves out reads as -1, so it gives null without the assertion that
// PictureById would log.
const StaticRes* GameGraphicsMonster::FindTool(bool brush, const field::Asker& asker) const {
  const int res_id = events().Param(kBoard, brush ? kBrushParam : kEraserParam);
  return res_id > 0 ? PictureById(res_id, asker) : nullptr;
}

// Asking for the tool already in hand does nothing. The flag changes only once the stamp is made
// and handed over, so a failed switch can be tried again.
void GameGraphicsMonster::SetBrushOrEraser(bool brush) {
  const StaticRes* tool = brush == is_brush_ ? nullptr : FindTool(brush, {__func__});
  Sprite* stamp = tool ? Sprite::Create(tool->res_file()) : nullptr;
  if (!stamp) return;
  if (!brush) stamp->set_scale(kEraserScale);
  WithBoard([&](auto& board) { brush ? board.SetBrush(stamp, Color::kWhite) : board.SetEraser(stamp, false); });
  is_brush_ = brush;
}

void GameGraphicsMonster::ChangeGraphicsBoard(int res_id, bool brush) {
  // The picture is looked up only when there is a stack, so a single board ignores the call
  // without logging.
  const StaticRes* picture = overlay_graphics_board() ? PictureById(res_id, {__func__}) : nullptr;
  if (picture) ChangeGraphicsBoard(picture->res_file(), brush);
}

void GameGraphicsMonster::ChangeGraphicsBoard(const std::string& file, bool brush) {
  OverlayGraphicsBoard* stack = overlay_graphics_board();
  // A picture that is already the current one is not laid again.
  if (!stack || stack->IsCurrentNative(file)) return;
  if (const StaticRes* tool = FindTool(brush, {__func__}))
    stack->ChangeGraphicsBoard(file, tool->res_file(), Color::kWhite);
}

// The two kinds name their clearing differently, so WithBoard cannot serve here.
void GameGraphicsMonster::ClearBoard() {
  if (GraphicsBoard* board = graphics_board()) board->ClearRenderTexture();
  if (OverlayGraphicsBoard* stack = overlay_graphics_board()) stack->ClearGraphicsBoards();
}

// Only the single board is told how long to take, half a second; the stack is given no time.
void GameGraphicsMonster::ClearBoardSlowly() {
  if (GraphicsBoard* board = graphics_board()) board->ClearRenderTextureSlowly(kSlowClearSeconds);
  if (OverlayGraphicsBoard* stack = overlay_graphics_board()) stack->ClearGraphicsBoardsSlowly();
}
