/*
 * Flips y against the design height: 600 of 640 becomes 40.
 */
#include "Engine/Input/Touch.h"

#include "Engine/Scene/Stage.h"

namespace engine {

Vec2 Touch::location_in_view() const { return {location.x, Stage::Shared().design_size().height - location.y}; }

}  // namespace engine
