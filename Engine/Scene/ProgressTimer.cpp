/*
 * Draws part of a sprite's picture as a triangle fan. SectorOutline or BarOutline gives the
 * visible part as points in a unit square with y upwards, and Draw maps each point to both a place
 * in the node and a texel of the picture. The sprite itself is not drawn: it lends its picture,
 * colour, opacity and blend.
 */
#include "Engine/Scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Where a ray from `hub`, turned clockwise from straight up, leaves the unit square.
Vec2 ExitPoint(Vec2 hub, float angle) {
  const Vec2 ray(std::sin(angle), std::cos(angle));
  // Longer than the unit square's diagonal, so for a hub inside it an edge always gives a shorter
  // distance.
  float distance = 2;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray almost parallel to an axis never reaches that axis's edges, and dividing by its tiny
    // part would blow up.
    if (std::abs(ray[axis]) > 1e-6f)
      distance = std::min(distance, ((ray[axis] > 0 ? 1.0f : 0.0f) - hub[axis]) / ray[axis]);
  }
  return hub + ray * distance;
}

}  // namespace

ProgressTimer* ProgressTimer::Create(Sprite* sprite) {
  auto* timer = Make<ProgressTimer>();
  timer->set_anchor_point({0.5f, 0.5f});
  timer->set_sprite(sprite);
  return timer;
}

void ProgressTimer::set_sprite(Sprite* sprite) {
  sprite_ = sprite;
  if (sprite) set_content_size(sprite->content_size());
}

// The clamp keeps the sweep within one turn and the bar's extent within the square.
void ProgressTimer::set_percentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

// The outlines are fans in the unit square.
ProgressTimer::Outline ProgressTimer::SectorOutline() const {
  // A reversed sector is worked out clockwise around a mirrored hub, and its points are mirrored
  // back.
  const auto mirrored = [this](Vec2 point) { return reversed_ ? Vec2(1 - point.x, point.y) : point; };
  const Vec2 hub = mirrored(midpoint_);
  const float sweep = kTurn * percentage_ / 100;
  Outline outline;
  outline.Add(midpoint_);
  outline.Add({midpoint_.x, 1});
  for (const Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    const float angle = std::atan2(corner.x - hub.x, corner.y - hub.y);
    // Corners already swept past join the outline. With a central hub, 30% sweeps 108 degrees: (1,
    // 1) at 45 is in, (1, 0) at 135 is not, and the ray leaves at about (1, 0.34). At most 7
    // points arise, which is what Outline holds.
    if ((angle < 0 ? angle + kTurn : angle) < sweep) outline.Add(mirrored(corner));
  }
  outline.Add(mirrored(ExitPoint(hub, sweep)));
  return outline;
}

ProgressTimer::Outline ProgressTimer::BarOutline() const {
  const Vec2 extent = 1.0f - bar_change_rate_ * (1 - percentage_ / 100);
  // Centred on the midpoint, then pushed inside the square: at 25% with rate (1, 0), midpoint x 0
  // gives 0 to 0.25 and 0.5 gives 0.375 to 0.625. The rates must lie from 0 to 1.
  const Vec2 low = glm::clamp(midpoint_ - extent / 2.0f, Vec2(0), 1.0f - extent);
  const Vec2 high = low + extent;
  return {{low, {high.x, low.y}, high, {low.x, high.y}}, 4};
}

void ProgressTimer::Draw(Renderer& renderer, const DrawState& state) {
  if (!sprite_ || !sprite_->texture() || percentage_ == 0) return;
  Color tint = sprite_->color();
  tint.a = sprite_->opacity();
  const Color color = Premultiplied(Modulate(tint, state.tint));
  const Rect& region = sprite_->picture().region;
  const auto vertex = [&](Vec2 share) {
    const Vec2 point = state.transform.Apply(share * content_size().vec());
    // Picture regions count y from the top, shares from the bottom.
    const Vec2 texel =
        (region.origin + Vec2(share.x, 1 - share.y) * region.size.vec()) / sprite_->texture()->size().vec();
    return Vertex{point.x, point.y, texel.x, texel.y, color};
  };
  const Outline fan = type_ == EProgressType::kRadial ? SectorOutline() : BarOutline();
  for (size_t i = 2; i < fan.count; ++i) {
    renderer.DrawTriangle({sprite_->texture(), material(), sprite_->blend()}, vertex(fan.points[0]),
                          vertex(fan.points[i - 1]), vertex(fan.points[i]));
  }
}

}  // namespace engine
