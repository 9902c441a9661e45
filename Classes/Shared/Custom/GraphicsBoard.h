#pragma once

#include <deque>
#include <string>

#include "Classes/Shared/Custom/EGraphicsBoardMode.h"
#include "Classes/Shared/Custom/Painting.h"

// A surface to paint on with a finger: a picture, and a layer of paint of the same size that the mode's shader mixes
// into it. Points are given in the space of the board's position, which stands for the picture's lower left corner.
// The layer holds the paint upside down, which is how the picture's texture runs.
class GraphicsBoard : public engine::Node {
 public:
  // A blank sheet of the rectangle's size. Each of the three gives null when a picture is missing.
  static GraphicsBoard* Create(const engine::Rect& rect, const std::string& graphicsFile, bool withBackground,
                               engine::Color color);
  static GraphicsBoard* Create(const std::string& nativeFile, const std::string& graphicsFile, EGraphicsBoardMode mode,
                               engine::Color color);
  static GraphicsBoard* Create(engine::Sprite* picture, engine::Sprite* brush, EGraphicsBoardMode mode,
                               engine::Color color);
  // Empty, for CopyFrom to fill.
  static GraphicsBoard* Create();
  // The grey sheet inside a white frame of `margin`.
  static engine::Node* CreateBGDrawNode(engine::Size size, engine::Vec2 margin);

  void CopyFrom(const GraphicsBoard* other);
  // A mode that has no shader draws the plain picture.
  void SetShader(EGraphicsBoardMode mode);
  // A context lost in the background takes the program with it: coming back builds it again. Going there needs
  // nothing.
  void listenBackToForeground(engine::Ref* /*sender*/) { SetShader(mode_); }
  void listenEnterToBackground(engine::Ref* /*sender*/) {}

  // A null stamp keeps the present one.
  void SetBrush(engine::Sprite* stamp, engine::Color color);
  void SetEraser(engine::Sprite* stamp, bool fillBlack);
  // True while it paints.
  bool IsBrushOrEraser() const;

  void BrushClick(engine::Vec2 point);
  void BrushMove(engine::Vec2 from, engine::Vec2 to);
  // Spreads a long stroke over frames, and keeps later strokes behind it.
  void BrushMoveIntelligent(engine::Vec2 from, engine::Vec2 to);
  void BrushMoveIntelligentUpdate(float dt);
  bool IsBrushIntelligentDone() const { return pending_strokes().empty(); }

  void ClearRenderTexture();
  void ClearRenderTexture(engine::Color color);
  void ClearRenderTextureWithNode(engine::Node& node);
  void ClearRenderTextureSlowly(float seconds);
  void ClearRenderScheduleCallback(float dt);
  void ReplaceDisplay(engine::Sprite& sprite);
  // Writes the layer to "cc.png" in the writable folder.
  bool SaveBlendTex() const;

  // The layer is kept where the board lies on screen, so that it can be shown in the board's place.
  void set_position(engine::Vec2 position) override;
  using Node::set_position;
  void set_anchor_point(engine::Vec2 anchor) override;

  engine::RenderTexture* render_texture() const { return layer_; }
  engine::Sprite* native_sprite() const { return picture_; }
  engine::Sprite* graphics_sprite() const { return stamp_; }
  engine::Size graphics_board_size() const;
  // Where the picture's lower left corner lies, in its holder's parent, by the holder's position and anchor.
  engine::Vec2 CornerWithin(const engine::Node& holder) const;

 private:
  struct Segment {
    engine::Vec2 from;
    engine::Vec2 to;
  };
  // The pieces of a long stroke still to paint, one a frame.
  const std::deque<Segment>& pending_strokes() const { return pending_strokes_; }

  bool InitWithFile(engine::Sprite* picture, engine::Sprite* brush, EGraphicsBoardMode mode, engine::Color color);
  void Stamp(const std::vector<engine::Vec2>& points);
  // The hooks around every click and stroke, inside the layer's drawing; the two outer ones do nothing.
  void renderBrushBefore() {}
  void renderBrush(engine::Sprite& sprite, engine::Vec2 point);
  void renderBrushAfter() {}

  engine::RefPtr<engine::Sprite> picture_;
  engine::RefPtr<engine::Sprite> stamp_;
  engine::RefPtr<engine::RenderTexture> layer_;
  painting::SlowClear slow_clear_;
  std::deque<Segment> pending_strokes_;
  EGraphicsBoardMode mode_ = EGraphicsBoardMode::kNone;
};
