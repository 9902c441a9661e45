/*
 * Declares one function for each sample path, and `All`, which gathers them into templates. A
 * shape that can be drawn both ways has its points defined once: the opposite direction is
 * computed by `Reversed` from the forward path, so an edit to the forward path changes both. The
 * star, X, W, delete and arrow shapes have one direction only.
 */
#pragma once

#include <vector>

#include "Classes/Shared/Custom/GeometricRecognizer.h"

namespace FingerRecognizer {

// The built-in shapes, as a finger would draw them.
class SampleGestures {
 public:
  // Not normalized, and in the order that decides ties.
  static std::vector<GestureTemplate> All();

  static Path getGestureUpToDownLine();
  // The forward path has 15 points, from (0, 0) to (0, 14); this one has 14, from (0, 14) to (0,
  // 1).
  static Path getGestureDownToUpLine() { return Reversed(getGestureUpToDownLine()); }
  static Path getGestureLeftToRightLine();
  static Path getGestureRightToLeftLine() { return Reversed(getGestureLeftToRightLine()); }
  static Path getGestureLineDownDiagonal_LTR();
  static Path getGestureLineDownDiagonal_RTL() { return Reversed(getGestureLineDownDiagonal_LTR()); }
  static Path getGestureLineUpDiagonal_LTR();
  static Path getGestureLineUpDiagonal_RTL() { return Reversed(getGestureLineUpDiagonal_LTR()); }
  static Path getGestureTriangle();
  // The forward path begins and ends at (100, 0). This one begins there too, but stops one point
  // short of coming back to it.
  static Path getGestureTriangleR() { return Reversed(getGestureTriangle()); }
  static Path getGestureRectangle();
  static Path getGestureRectangleR() { return Reversed(getGestureRectangle()); }
  static Path getGestureCircle();
  static Path getGestureCircleR() { return Reversed(getGestureCircle()); }
  static Path getGestureDown();
  static Path getGestureDownR() { return Reversed(getGestureDown()); }
  static Path getGestureUp();
  static Path getGestureUpR() { return Reversed(getGestureUp()); }
  static Path getGestureLeft();
  static Path getGestureLeftR() { return Reversed(getGestureLeft()); }
  static Path getGestureRight();
  static Path getGestureRightR() { return Reversed(getGestureRight()); }
  static Path getGestureStar();
  static Path getGestureX();
  static Path getGestureW();
  static Path getGestureDelete();
  static Path getGestureArrow();

 private:
  // From the last point back to the second.
  static Path Reversed(const Path& points) { return {points.rbegin(), points.rend() - 1}; }
};

}  // namespace FingerRecognizer
