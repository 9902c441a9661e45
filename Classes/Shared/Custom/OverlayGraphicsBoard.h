#pragma once

#include <string>
#include <vector>

#include "Classes/Shared/Custom/GraphicsBoard.h"

// A stack of pictures that painting reveals, each over the last; the top one takes the paint. Points are in the
// parent's space.
class OverlayGraphicsBoard : public engine::Node {
 public:
  static OverlayGraphicsBoard* Create(const std::string& nativeFile, const std::string& graphicsFile,
                                      engine::Color color);
  // Always true: a board that cannot be made is logged and leaves the overlay empty.
  bool Init(const std::string& nativeFile, const std::string& graphicsFile, engine::Color color);
  void CopyFrom(const OverlayGraphicsBoard* other);

  // Null, and no change, when a picture is missing.
  GraphicsBoard* ChangeGraphicsBoard(const std::string& nativeFile, const std::string& graphicsFile,
                                     engine::Color color);
  GraphicsBoard* ChangeGraphicsBoardNull();
  const std::string& current_native() const { return current_native_; }
  bool IsCurrentNative(const std::string& nativeFile) const { return nativeFile == current_native(); }
  void ClearGraphicsBoards();
  void ClearGraphicsBoardsSlowly();

  void BrushClick(engine::Vec2 point);
  void BrushMove(engine::Vec2 from, engine::Vec2 to);
  void SetBrush(engine::Sprite* stamp, engine::Color color);
  void SetEraser(engine::Sprite* stamp, bool fillBlack);

  const std::vector<engine::RefPtr<GraphicsBoard>>& graphics_boards() const { return boards_; }

 private:
  GraphicsBoard* Push(GraphicsBoard* board);

  std::vector<engine::RefPtr<GraphicsBoard>> boards_;
  std::string current_native_;
};
