#include "Classes/Shared/Custom/BlendSprite.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"

using namespace engine;
using namespace painting;

namespace {

constexpr char kShaderInputs[] = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_blend;
)";

}  // namespace

BlendSprite* BlendSprite::Create(const std::string& brushFile, Color color, const Rect& rect) {
  auto* sprite = Autoreleased(new BlendSprite);
  sprite->set_content_size(rect.size);
  if (!sprite->InitWithFile(brushFile, color)) return nullptr;
  sprite->SetColorShader();
  return sprite;
}

BlendSprite* BlendSprite::Create(const std::string& brushFile, const std::string& pictureFile) {
  const Sprite* picture = LoadWholeSprite(pictureFile);
  if (!picture) return nullptr;
  auto* sprite = Autoreleased(new BlendSprite);
  sprite->set_picture(picture->picture());
  if (!sprite->InitWithFile(brushFile, Color::kWhite)) return nullptr;
  sprite->SetBlendShader();
  return sprite;
}

// A brush that does not load is told by SetBrush and the sprite is made all the same, without a stamp: it shows, and
// each stroke says what it lacks until a stamp is set.
bool BlendSprite::InitWithFile(const std::string& brushFile, Color color) {
  SetBrush(Sprite::Create(brushFile), color);
  layer_ = CreateLayer(content_size());
  return layer_ != nullptr;
}

void BlendSprite::SetColorShader() { SetShader("void main() { gl_FragColor = v_fragmentColor * 0.5; }"); }

void BlendSprite::SetBlendShader() {
  SetShader(R"(
void main() {
  vec4 picture = texture2D(u_texture, v_texCoord);
  float alpha = min(picture.a, texture2D(u_blend, v_texCoord).a);
  gl_FragColor = alpha == 0.0 ? vec4(0.0) : v_fragmentColor * vec4(picture.rgb, alpha);
})");
}

// Each step is checked as soon as it is taken, so that a driver's complaint is told at the step that caused it.
void BlendSprite::SetShader(const std::string& body, std::source_location where) {
  Material* shader = Material::Create({}, kShaderInputs + body, "BlendSprite");
  set_material(shader);
  CheckDeviceError(where);
  // Binding the position, colour and texture coordinate to the attribute slots 0, 1 and 2 and linking are one step
  // here. The engine sets its own uniforms at each draw, so there is no update of them to check.
  Device::Current().Prepare(*shader);
  CheckDeviceError(where);
  // The sprite's own picture is "u_texture", on the first unit; the layer goes on the next.
  shader->SetTexture("u_blend", layer_->texture());
  CheckDeviceError(where);
}

// Painting needs both the layer and a stamp; each one missing is told, and the stroke is skipped.
void BlendSprite::BrushClick(Vec2 point) {
  const bool has_layer = Verify(layer_);
  if (Verify(stamp_) && has_layer) Stamp({point});
}

void BlendSprite::BrushMove(Vec2 from, Vec2 to) {
  const bool has_layer = Verify(layer_);
  if (Verify(stamp_) && has_layer) Stamp(StrokePoints(from, to, false));
}

void BlendSprite::SetBrush(Sprite* stamp, Color color) {
  if (!Verify(stamp)) return;
  stamp_ = stamp;
  MakeBrush(*stamp, color);
}

void BlendSprite::SetEraser(Sprite* stamp) {
  if (!Verify(stamp)) return;
  stamp_ = stamp;
  stamp->set_blend(kBlendErase);
}

void BlendSprite::ClearRenderTextureSlowly() {
  if (layer_) slow_clear_.Start(*this, kSlowClearSeconds, [this](float dt) { ClearRenderScheduleCallback(dt); });
}

void BlendSprite::ClearRenderScheduleCallback(float dt) {
  slow_clear_.Step(*this, layer_, dt, layer_ ? layer_->size().width / 2 : 0);
}

bool BlendSprite::SaveBlendTex() const { return SaveToWritableFolder(*layer_); }

void BlendSprite::Stamp(const std::vector<Vec2>& points) {
  const Rect area{position(), layer_->size()};
  layer_->Begin();
  renderBrushBefore();
  for (const Vec2 point : points) {
    if (area.Contains(point)) renderBrush(point - area.origin);
  }
  renderBrushAfter();
  layer_->End();
}

void BlendSprite::renderBrush(Vec2 point) {
  stamp_->set_position(point.x, layer_->size().height - point.y);
  layer_->Paint(*stamp_);
}
