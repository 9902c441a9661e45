/*
 * Supplies the steps that painting nodes share: making and placing a layer, preparing a stamp,
 * spacing a stroke and fading paint away. The functions keep nothing between calls. SlowClear
 * holds the state of one fade: Start resets it and schedules the owner's callback, which has to
 * call Step, and Step ends that schedule once the factor reaches zero.
 */
#include "Classes/Shared/Custom/Painting.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Engine/Files/Files.h"
#include "Engine/Scene/ShapeNode.h"

using namespace engine;

namespace painting {
namespace {

constexpr char kSlowClearKey[] = "slow clear";
constexpr char kSavedLayerFile[] = "cc.png";

}  // namespace

RenderTexture* CreateLayer(Size size) {
  return RenderTexture::Create(static_cast<int>(size.width), static_cast<int>(size.height));
}

void FollowHolder(RenderTexture* layer, const Node& holder) {
  // An unscaled holder of 200 by 100 whose origin is at (30, 40) on screen puts the layer at (130,
  // 90).
  if (layer) layer->set_position(holder.ConvertToWorldSpace({0, 0}) + holder.content_size().vec() / 2.0f);
}

bool SaveToWritableFolder(const RenderTexture& layer) {
  return layer.Save(Files::Shared().writable_path() + kSavedLayerFile);
}

Sprite* LoadWholeSprite(const std::string& path) {
  std::optional<Bitmap> bitmap = Bitmap::Load(path);
  return bitmap ? Sprite::CreateWithTexture(Texture::Create(std::move(*bitmap))) : nullptr;
}

void MakeBrush(Sprite& stamp, Color color) {
  stamp.set_blend(kBlendNormal);
  stamp.set_color(color);
  stamp.set_opacity(color.a);
}

void PaintCentred(RenderTexture& layer, Sprite& sprite) {
  sprite.set_anchor_point({0.5f, 0.5f});
  sprite.set_position(layer.size().center());
  layer.Paint(sprite);
}

std::vector<Vec2> StrokePoints(Vec2 from, Vec2 to, bool spread) {
  const float length = glm::distance(from, to);
  // A length of 3.5 gives three points: 0, 1 and 2 units along or, with `spread`, 0, 1.17 and
  // 2.33. With no points the loop never runs, so a length of zero is not divided by.
  std::vector<Vec2> points(length > 1 ? static_cast<size_t>(length) : 0);
  const float steps = spread ? static_cast<float>(points.size()) : length;
  for (size_t i = 0; i < points.size(); ++i) points[i] = from + (to - from) * (static_cast<float>(i) / steps);
  return points;
}

void SlowClear::Start(Node& owner, float seconds, std::function<void(float dt)> step) {
  clear_alpha_ = 1;
  clear_duration_ = seconds;
  owner.Schedule(kSlowClearKey, std::move(step));
}

void SlowClear::Step(Node& owner, RenderTexture* layer, float dt, float radius) {
  if (layer) {
    // A duration of zero or less clears everything in a single step.
    clear_alpha_ = clear_duration() > 0 ? clear_alpha() - dt / clear_duration() : 0;
    ShapeNode* disc = ShapeNode::Create();
    // The disc adds no colour and multiplies what is there by its alpha. The steps compound:
    // factors of 0.9 and then 0.8 leave 0.72 of the paint.
    disc->set_blend({EBlendFactor::kZero, EBlendFactor::kSrcAlpha});
    // The last step can overshoot below zero, which must not reach the cast to an unsigned byte.
    disc->AddDot(layer->size().center(), radius, {0, 0, 0, static_cast<uint8_t>(std::max(clear_alpha(), 0.0f) * 255)});
    layer->Begin();
    layer->Paint(*disc);
    layer->End();
  }
  if (clear_alpha() <= 0) owner.Unschedule(kSlowClearKey);
}

}  // namespace painting
