#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {

// A 2D affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then turns clockwise by `degrees`, then moves to `position`.
  static Transform Compose(Vec2 position, float degrees, Vec2 scale);
  // As above, with the x axis turned by `degrees.x` and the y axis by `degrees.y`, which slants the map.
  static Transform Compose(Vec2 position, Vec2 degrees, Vec2 scale);
  // A turn in space seen head on, without perspective: the point turns about x first, then about y, then about
  // z, and what is left in the screen plane is kept. A turn about x squashes y by its cosine, one about y
  // squashes x by its cosine, and one about z turns clockwise as the maps above do.
  static Transform Rotate3D(Vec3 degrees);

  Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  // The upright box around the mapped rectangle.
  Rect Apply(const Rect& rect) const;
  // A map that flattens the plane has no inverse; it gives one that sends every point far away.
  Transform Inverse() const;

  // The map that applies `inner` first and this one second.
  Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

}  // namespace engine
