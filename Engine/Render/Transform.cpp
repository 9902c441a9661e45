/*
 * Builds the 2D maps that place scene nodes, and maps boxes and inverts maps for hit tests. The
 * maps are plain values with no shared state, and with y pointing up a positive angle turns
 * clockwise.
 */
#include "Engine/Render/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {

Transform Transform::Compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  // At 90 degrees and scale 1 this gives a = 0 and b = -1, so (1, 0) goes to (0, -1), a clockwise
  // turn.
  return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Transform Transform::Compose(Vec2 position, Vec2 degrees, Vec2 scale) {
  if (degrees.x == degrees.y) return Compose(position, degrees.x, scale);
  const Vec2 radians = glm::radians(degrees);
  return {std::cos(radians.x) * scale.x,
          -std::sin(radians.x) * scale.x,
          std::sin(radians.y) * scale.y,
          std::cos(radians.y) * scale.y,
          position.x,
          position.y};
}

Transform Transform::Rotate3D(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  const float cos_x = std::cos(radians.x), sin_x = std::sin(radians.x);
  const float cos_y = std::cos(radians.y), sin_y = std::sin(radians.y);
  const float cos_z = std::cos(radians.z), sin_z = std::sin(radians.z);
  // The screen rows of the turns about x and y, then the clockwise turn about z.
  const Transform tilt{cos_y, 0, sin_y * sin_x, cos_x, 0, 0};
  const Transform turn{cos_z, -sin_z, sin_z, cos_z, 0, 0};
  return turn * tilt;
}

Rect Transform::Apply(const Rect& rect) const {
  const Vec2 centre = Apply(rect.center());
  // Absolute values keep the size positive under turns and mirrors. A 4 by 2 box turned by 90
  // degrees becomes 2 by 4.
  const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                  std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
  return {centre - size.center(), size};
}

Transform Transform::Inverse() const {
  constexpr float kFarAway = -1e9f;
  const float determinant = a * d - b * c;
  // Dividing by zero would spread NaN or infinity; this way a node scaled to 0 is simply never
  // under the pointer.
  if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace engine
