/*
 * Links a node's state with the channels that clips key: it reads a rest pose from a node, turns a
 * keyed value into an absolute one, and writes a channel back.
 */
#include "Engine/Animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Node.h"

namespace engine {

using enum EChannel;

Pose Pose::Of(const Node& node) {
  return {node.position(), node.scale_xy(), node.rotation(), static_cast<float>(node.opacity()) / 255};
}

void Pose::Write(Node& node, EChannel channel, float value) {
  switch (channel) {
    case kX:
      return node.set_position_x(value);
    case kY:
      return node.set_position_y(value);
    case kScaleX:
      return node.set_scale_x(value);
    case kScaleY:
      return node.set_scale_y(value);
    case kRotation:
      return node.set_rotation(value);
    case kAlpha:
      // Clamped before the cast, as a value outside 0 to 1 would not fit the byte; 0.5 becomes
      // 128.
      return node.set_opacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)));
    case kShow:
      return node.set_visible(value != 0);
  }
}

float Pose::Rest(EChannel channel) const {
  // In the order of EChannel, whose value is the index.
  const float values[] = {position.x, position.y, scale.x, scale.y, rotation, alpha, 1};
  return values[static_cast<int>(channel)];
}

float Pose::Resolve(EChannel channel, float keyed) const {
  // With x 100 at rest, a key of 20 gives 120; with scale 2 at rest, a key of 0.5 gives 1.
  if (channel == kAlpha || channel == kShow) return keyed;
  return channel == kScaleX || channel == kScaleY ? Rest(channel) * keyed : Rest(channel) + keyed;
}

}  // namespace engine
