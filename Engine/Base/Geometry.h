#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Design units: x runs right and y up.
using Vec2 = glm::vec2;
// A turn about x, y and z, in degrees; z points out of the screen.
using Vec3 = glm::vec3;

// A width and a height, in design units unless a name says pixels.
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  explicit Size(Vec2 extent) : width(extent.x), height(extent.y) {}

  Vec2 vec() const { return {width, height}; }
  Vec2 center() const { return {width / 2, height / 2}; }
  Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;
};

// An upright rectangle, given by its lower left corner. Its edges belong to it.
struct Rect {
  Vec2 origin{0, 0};
  Size size;

  Rect() = default;
  Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
  Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

  float min_x() const { return origin.x; }
  float min_y() const { return origin.y; }
  float max_x() const { return origin.x + size.width; }
  float max_y() const { return origin.y + size.height; }
  Vec2 center() const { return origin + size.center(); }

  bool Contains(Vec2 point) const {
    return point.x >= min_x() && point.x <= max_x() && point.y >= min_y() && point.y <= max_y();
  }
  bool Intersects(const Rect& other) const {
    return max_x() >= other.min_x() && other.max_x() >= min_x() && max_y() >= other.min_y() && other.max_y() >= min_y();
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
