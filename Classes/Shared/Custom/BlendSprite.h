#pragma once

#include <source_location>
#include <string>

#include "Classes/Shared/Custom/Painting.h"

// A sprite with a paint layer of its own size. Made from a picture, it shows only where the layer is painted; made
// from a rectangle, it draws its colour at half strength. Points are in the space of its position, which stands for
// the layer's lower left corner whatever the anchor.
class BlendSprite : public engine::Sprite {
 public:
  // Null when the picture is missing or the rectangle is empty; a missing brush leaves it without a stamp.
  static BlendSprite* Create(const std::string& brushFile, engine::Color color, const engine::Rect& rect);
  static BlendSprite* Create(const std::string& brushFile, const std::string& pictureFile);

  void SetColorShader();
  void SetBlendShader();

  void SetBrush(engine::Sprite* stamp, engine::Color color);
  void SetEraser(engine::Sprite* stamp);
  void BrushClick(engine::Vec2 point);
  void BrushMove(engine::Vec2 from, engine::Vec2 to);

  // Shows the whole picture.
  void ShowStencil() { layer_->Clear(engine::Color::kBlack); }
  void ClearRenderTexture() { layer_->Clear(engine::Color::kTransparent); }
  // Takes kSlowClearSeconds.
  void ClearRenderTextureSlowly();
  void ClearRenderScheduleCallback(float dt);
  // Writes the layer to "cc.png" in the writable folder.
  bool SaveBlendTex() const;

  engine::RenderTexture* render_texture() const { return layer_; }

  // The layer is kept where the sprite lies on screen, so that it can be shown in the sprite's place.
  void set_position(engine::Vec2 position) override {
    Sprite::set_position(position);
    painting::FollowHolder(layer_, *this);
  }
  using Sprite::set_position;

 private:
  BlendSprite() = default;

  bool InitWithFile(const std::string& brushFile, engine::Color color);
  // Errors are logged against the effect that asked for the shader.
  void SetShader(const std::string& body, std::source_location where = std::source_location::current());
  void Stamp(const std::vector<engine::Vec2>& points);
  // The hooks around every click and stroke, inside the layer's drawing; the two outer ones do nothing.
  void renderBrushBefore() {}
  void renderBrush(engine::Vec2 point);
  void renderBrushAfter() {}

  engine::RefPtr<engine::Sprite> stamp_;
  engine::RefPtr<engine::RenderTexture> layer_;
  painting::SlowClear slow_clear_;
};
