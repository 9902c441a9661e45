#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Base/Geometry.h"

namespace engine {

class Node;

// How a bone or a node stands at rest. Tracks are relative to it: positions and angles add, scales multiply, and
// alpha replaces.
struct Pose {
  static Pose Of(const Node& node);
  static void Write(Node& node, EChannel channel, float value);

  float Rest(EChannel channel) const;
  // The value that a track's `keyed` value stands for.
  float Resolve(EChannel channel, float keyed) const;

  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
};

}  // namespace engine
