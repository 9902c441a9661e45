/*
 * Builds a colouring page from a stack of boards and sends paint to one of them at a time.
 * Fragments come with their masks from files, while the background's mask is a sheet from which
 * the fragments and the line art are cut. Selecting a point makes the board under it current_, and
 * the brush, eraser and stroke calls then act on that board alone. Scale, colour and tool belong
 * to the page and are handed to a board when it is selected.
 */
#include "Classes/Shared/Custom/FragmentGraphicBoard.h"

#include <algorithm>

#include "Classes/Shared/Custom/ImageDataSprite.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace painting;

namespace {

// The blank sheet lies lowest, then the background, the fragments and the line art, so a fragment
// hides the background where they meet.
constexpr int kSheetZ = 5;
constexpr int kBackgroundZ = 8;
constexpr int kFragmentZ = 10;
constexpr int kLineArtZ = 100000;
constexpr float kMargin = 20;
// A fill with the eraser leaves no paint in the region.
constexpr Color kErased{255, 255, 255, 0};

// Outside its picture a mask reads opaque black, and so covers the point: the masks are as large as the page.
bool Covers(const GraphicsBoard& board, Vec2 world_point) {
  // AddFragment gives its boards an ImageDataSprite, but the background has a plain Sprite and
  // would fail this cast, so it must not be asked.
  const auto* mask = dynamic_cast<const ImageDataSprite*>(board.native_sprite());
  return Verify(mask) && (mask->GetPixelColor(world_point) >> 24) != 0;
}

void CutOut(RenderTexture& mask, const Sprite& shape) {
  Sprite* cutter = Sprite::Create(shape.picture());
  cutter->set_blend(kBlendErase);
  cutter->set_flipped_y(true);
  PaintCentred(mask, *cutter);
}

}  // namespace

FragmentGraphicBoard* FragmentGraphicBoard::Create(const std::string& nativeFile) {
  auto* page = Make<FragmentGraphicBoard>();
  return page->InitWithFile(nativeFile) ? page : nullptr;
}

bool FragmentGraphicBoard::InitWithFile(const std::string& nativeFile) {
  line_art_ = Sprite::Create(nativeFile);
  if (!Verify(line_art_)) return false;
  // Every picture is centred on the page's position, and a touch is mapped from position - picture size x anchor: with
  // the node's own anchor (0, 0) every touch would paint half a picture away from the finger.
  set_anchor_point({0.5f, 0.5f});
  AddChild(line_art_, kLineArtZ);
  return true;
}

void FragmentGraphicBoard::AddFragment(const std::string& maskFile, const std::string& graphicsFile, Color color) {
  AddBoard(GraphicsBoard::Create(ImageDataSprite::Create(maskFile, true), Sprite::Create(graphicsFile),
                                 EGraphicsBoardMode::kColorWithStencil, color),
           kFragmentZ);
}

void FragmentGraphicBoard::AddBackground(const Rect& rect, const std::string& graphicsFile, Color color) {
  // The mask is smaller than the sheet by the margin on both sides: a rect of 1000 x 800 gives a
  // mask of 960 x 760.
  RenderTexture* mask = CreateLayer(Size(rect.size.vec() - 2 * kMargin));
  if (!Verify(mask)) return;
  mask->BeginWithClear(kPaper);
  // Only boards already added are cut out. A later fragment would stay covered by the mask, and
  // would also take the last place that the selection keeps for the background.
  for (const GraphicsBoard* board : boards_) CutOut(*mask, *board->native_sprite());
  CutOut(*mask, *line_art_);
  mask->End();
  AddBoard(GraphicsBoard::Create(Sprite::CreateWithTexture(mask->texture()), Sprite::Create(graphicsFile),
                                 EGraphicsBoardMode::kColorWithPalette, color),
           kBackgroundZ);

  Sprite* white_sheet = Sprite::Create();
  white_sheet->set_content_size(rect.size);
  AddChild(white_sheet, kSheetZ);
}

void FragmentGraphicBoard::AddBoard(GraphicsBoard* board, int z_order) {
  if (!Verify(board)) return;
  AddChild(boards_.emplace_back(board), z_order);
  board->set_anchor_point({0.5f, 0.5f});
}

void FragmentGraphicBoard::SelectCurGraphicsBoard(Vec2 world_point) {
  Verify(boards_.size() >= 2);
  if (boards_.empty()) return;
  // The search leaves out the last board, and so ends on it when no fragment is hit.
  current_ = *std::find_if(boards_.begin(), boards_.end() - 1,
                           [&](const GraphicsBoard* board) { return Covers(*board, world_point); });
  // Each board has its own stamp, so the newly selected one still has to be given the page's
  // scale, colour and tool.
  RefreshGraphicsInfo();
}

void FragmentGraphicBoard::SetCurGraphicsBoard(int index) {
  if (index >= 0 && index < graphics_boards_count()) current_ = boards_[index];
}

void FragmentGraphicBoard::ClearGraphicsBoards() {
  for (GraphicsBoard* board : boards_) board->ClearRenderTexture();
}

void FragmentGraphicBoard::RefreshGraphicsInfo() {
  if (current_ && current_->graphics_sprite()) current_->graphics_sprite()->set_scale(graphics_scale());
  // A null stamp lets the board keep the one it has.
  is_brush_ ? SetBrush(nullptr, graphics_color()) : SetEraser(nullptr, false);
}

void FragmentGraphicBoard::SetBrush(Sprite* stamp, Color color) {
  if (current_) current_->SetBrush(stamp, color == Color::kWhite ? graphics_color() : color);
  is_brush_ = true;
}

void FragmentGraphicBoard::SetEraser(Sprite* stamp, bool fillBlack) {
  if (current_) current_->SetEraser(stamp, fillBlack);
  is_brush_ = false;
}

void FragmentGraphicBoard::BrushClick(Vec2 point) {
  if (!current_) return;
  if (frag_brush_mode()) return current_->ClearRenderTexture(is_brush_ ? graphics_color() : kErased);
  // With the page at (500, 400), anchor (0.5, 0.5) and a picture of 600 x 400 the corner is (200,
  // 200), so a touch at (260, 250) paints at (60, 50).
  current_->BrushClick(point - current_->CornerWithin(*this));
}

void FragmentGraphicBoard::BrushMove(Vec2 from, Vec2 to) {
  if (!current_) return;
  const Vec2 corner = current_->CornerWithin(*this);
  current_->BrushMove(from - corner, to - corner);
}

void FragmentGraphicBoard::SaveBoard(const std::string& path, Size size, const SavedCallback& saved) {
  if (!save_texture()) save_texture_ = CreateLayer(size);
  if (save_texture()) {
    save_texture()->set_position(size.center());
    save_texture()->BeginWithClear(Color::kBlack);
    save_texture()->Paint(*this);
    save_texture()->End();
    save_texture()->Save(path);
  }
  // The callback runs in every case: it gets a null texture when none could be made, and is not
  // told whether the file was written.
  Call(saved, save_texture(), path);
}
