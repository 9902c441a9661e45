#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {

enum class ETouchPhase : int { kBegan, kMoved, kEnded, kCancelled };

// One finger, in world coordinates: design units from the bottom left corner.
struct Touch {
  int id = 0;
  Vec2 location{};
  Vec2 previous{};
  Vec2 start{};

  Vec2 delta() const { return location - previous; }
  // From the top left corner, y down.
  Vec2 location_in_view() const;
};

}  // namespace engine
