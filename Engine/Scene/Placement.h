#pragma once

#include <optional>

#include "Engine/Base/Geometry.h"

namespace engine {

// A pair of lengths, each a share of the parent's size plus an offset.
struct RelativeVec {
  Vec2 share{};
  Vec2 offset{};

  Vec2 Resolve(Size parent) const { return {share.x * parent.width + offset.x, share.y * parent.height + offset.y}; }
};

// Where a layout wants a node within its parent; Node::ArrangeChildren applies it.
struct Placement {
  RelativeVec position;
  std::optional<RelativeVec> size;
};

}  // namespace engine
