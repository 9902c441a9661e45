#pragma once

#include <vector>

#include "Classes/Shared/Custom/Painting.h"

namespace engine {
class ClippingNode;
}

// Stamps a brush into a layer as large as a palette picture; the three kinds below say what the layer means. Points
// are in the parent's space, and the node's position is the layer's lower left corner. The palette is drawn where
// its own position puts it.
class BasePaletteNode : public engine::Node {
 public:
  void BrushClick(engine::Vec2 point) { Stamp({point}); }
  void BrushMove(engine::Vec2 from, engine::Vec2 to) { Stamp(painting::StrokePoints(from, to, false)); }

  void ClearRenderTexture() { layer_->Clear(engine::Color::kTransparent); }
  // Takes kSlowClearSeconds.
  void ClearRenderTextureSlowly();
  void ClearRenderScheduleCallback(float dt);

  void setBrushBlendFunc(engine::Blend blend) { brush_blend_func_ = blend; }
  engine::Blend brush_blend_func() const { return brush_blend_func_; }
  engine::Blend getBrushBlendFunc() const { return brush_blend_func(); }
  void setBrush(engine::Sprite* brush);
  engine::Sprite* getBrush() const { return brush_; }
  engine::RenderTexture* getRenderTexture() const { return layer_; }

 protected:
  BasePaletteNode() = default;

  // False, and logged, when either is missing: the node is not made then, for the layer takes the palette's size and
  // every click stamps the brush, so a node made without them would read through null at once or at the first touch.
  bool InitPalette(engine::Sprite* brush, engine::Sprite* palette);
  void PaintPalette(engine::Blend blend);
  // The hooks around every click and stroke, inside the layer's drawing; the two outer ones do nothing here.
  virtual void renderBrushBefore() {}
  virtual void renderBrush(engine::Vec2 point) { StampWith(*brush_, point); }
  virtual void renderBrushAfter() {}
  void StampWith(engine::Sprite& stamp, engine::Vec2 point);

  engine::RefPtr<engine::RenderTexture> layer_;
  engine::RefPtr<engine::Sprite> palette_;

 private:
  void Stamp(const std::vector<engine::Vec2>& points);

  engine::RefPtr<engine::Sprite> brush_;
  engine::Blend brush_blend_func_{engine::EBlendFactor::kSrcAlpha, engine::EBlendFactor::kOneMinusSrcAlpha};
  painting::SlowClear slow_clear_;
};

// Colours the palette picture, and nothing around it.
class ColorPaletteNode : public BasePaletteNode {
 public:
  static ColorPaletteNode* create(engine::Sprite* brush, engine::Sprite* palette);

 private:
  ColorPaletteNode() = default;
};

// Shows the palette picture only where the brush has been.
class StencilPaletteNode : public BasePaletteNode {
 public:
  static StencilPaletteNode* create(engine::Sprite* brush, engine::Sprite* palette);

  // An inverted brush hides the picture again.
  void setBrushInverted(bool inverted);
  bool brush_inverted() const { return brush_inverted_; }
  engine::ClippingNode* clipping_node() const { return clipping_node_; }
  engine::ClippingNode* getClippingNode() const { return clipping_node(); }

 private:
  StencilPaletteNode() = default;

  engine::ClippingNode* clipping_node_ = nullptr;
  bool brush_inverted_ = false;
};

// Adds light with its brush or, while cleaning, wipes with its eraser.
class EraserPaletteNode : public BasePaletteNode {
 public:
  static EraserPaletteNode* create(engine::Sprite* brush, engine::Sprite* palette, engine::Sprite* eraser,
                                   bool drawPalette);

  void setCleaning(bool cleaning) { cleaning_ = cleaning; }
  bool isCleaning() const { return cleaning_; }
  void setEraser(engine::Sprite* eraser);
  engine::Sprite* getEraser() const { return eraser_; }
  // While on, the palette sprite draws as a plain rectangle of its colour.
  void GLMin(bool on);

 private:
  EraserPaletteNode() = default;

  void renderBrush(engine::Vec2 point) override;

  engine::RefPtr<engine::Sprite> eraser_;
  bool cleaning_ = false;
};
