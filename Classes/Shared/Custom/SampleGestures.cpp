/*
 * Builds the sample paths that `All` pairs with their kinds into one list of templates.
 * Straight-sided shapes are given as corners, and `Trace` fills in the points between them; the
 * circle is computed from angles, and one line is a fixed list of x values. Each call builds its
 * paths afresh, and no state is kept between calls.
 */
#include "Classes/Shared/Custom/SampleGestures.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace FingerRecognizer {
namespace {

// `count` whole-numbered points along the lines between the corners, as many on a short line as on a long one.
Path Trace(const Path& corners, int count) {
  // `corners` must not be empty, because its last element is read below. A single corner gives no
  // lines, and the result is that one point.
  const int lines = static_cast<int>(corners.size()) - 1;
  Path points;
  for (int line = 0; line < lines; ++line) {
    // Taking the running total minus the points already placed spreads the remainder of the
    // division, so the result has exactly `count` points. For the triangle, 66 points over 3 lines
    // give totals of 21, 43 and 65, so shares of 21, 22 and 22, and the last corner makes 66.
    const int share = (count - 1) * (line + 1) / lines - static_cast<int>(points.size());
    for (int i = 0; i < share; ++i) {
      // `t` starts at 0 and stays below 1, so a line includes its first corner and leaves its end
      // to the next line. No corner is doubled.
      const double t = static_cast<double>(i) / share;
      points.push_back(glm::round(corners[line] * (1 - t) + corners[line + 1] * t));
    }
  }
  points.push_back(corners.back());
  return points;
}

}  // namespace

// Reversing a diagonal flips both directions, so the reverse of the down-right line serves as
// `kLineUpLeft`, and that of the up-right line as `kLineDownLeft`.
std::vector<GestureTemplate> SampleGestures::All() {
  using enum E_INPUT_KIND;
  return {
      {kLineRight, getGestureLeftToRightLine()},
      {kLineLeft, getGestureRightToLeftLine()},
      {kLineDown, getGestureUpToDownLine()},
      {kLineUp, getGestureDownToUpLine()},
      {kLineDownRight, getGestureLineDownDiagonal_LTR()},
      {kLineUpLeft, getGestureLineDownDiagonal_RTL()},
      {kLineUpRight, getGestureLineUpDiagonal_LTR()},
      {kLineDownLeft, getGestureLineUpDiagonal_RTL()},
      {kTriangle, getGestureTriangle()},
      {kTriangleR, getGestureTriangleR()},
      {kRectangle, getGestureRectangle()},
      {kRectangleR, getGestureRectangleR()},
      {kCircle, getGestureCircle()},
      {kCircleR, getGestureCircleR()},
      {kChevronDown, getGestureDown()},
      {kChevronDownR, getGestureDownR()},
      {kChevronUp, getGestureUp()},
      {kChevronUpR, getGestureUpR()},
      {kChevronLeft, getGestureLeft()},
      {kChevronLeftR, getGestureLeftR()},
      {kChevronRight, getGestureRight()},
      {kChevronRightR, getGestureRightR()},
      {kStar, getGestureStar()},
      {kX, getGestureX()},
      {kW, getGestureW()},
      {kDelete, getGestureDelete()},
      {kArrow, getGestureArrow()},
  };
}

Path SampleGestures::getGestureUpToDownLine() { return Trace({{0, 0}, {0, 14}}, 15); }

Path SampleGestures::getGestureLeftToRightLine() {
  Path points;
  // The spacing is uneven, from 1 between the first points to 11 between 154 and 165.
  for (const int x : {80,  81,  82,  83,  84,  85,  88,  90,  92,  94,  99,  102, 106, 109, 117, 123,
                      126, 135, 142, 145, 152, 154, 165, 174, 179, 186, 191, 195, 197, 201, 202}) {
    points.emplace_back(x, 0);
  }
  return points;
}

Path SampleGestures::getGestureLineDownDiagonal_LTR() { return Trace({{0, 0}, {200, 200}}, 28); }

Path SampleGestures::getGestureLineUpDiagonal_LTR() { return Trace({{0, 200}, {200, 0}}, 48); }

Path SampleGestures::getGestureTriangle() { return Trace({{100, 0}, {0, 180}, {200, 180}, {100, 0}}, 66); }

Path SampleGestures::getGestureRectangle() { return Trace({{0, 0}, {0, 160}, {200, 160}, {200, 0}, {0, 0}}, 82); }

Path SampleGestures::getGestureCircle() {
  constexpr int kCount = 44;
  Path points;
  for (int i = 0; i < kCount; ++i) {
    // Dividing by `kCount - 1` makes the last step, i = 43, a full turn, so the path closes on its
    // first point, (100, 0).
    const double angle = 2 * std::numbers::pi * i / (kCount - 1);
    points.push_back(glm::round(100.0 * Point2D{1 - std::sin(angle), 1 - std::cos(angle)}));
  }
  return points;
}

Path SampleGestures::getGestureDown() { return Trace({{0, 0}, {100, 160}, {200, 0}}, 47); }

Path SampleGestures::getGestureUp() { return Trace({{0, 160}, {100, 0}, {200, 160}}, 68); }

Path SampleGestures::getGestureLeft() { return Trace({{160, 0}, {0, 100}, {160, 200}}, 68); }

Path SampleGestures::getGestureRight() { return Trace({{0, 0}, {160, 100}, {0, 200}}, 68); }

Path SampleGestures::getGestureStar() {
  return Trace({{40, 190}, {100, 0}, {160, 190}, {0, 72}, {200, 72}, {40, 190}}, 109);
}

// The path is one unbroken stroke, so the side from (160, 200) to (160, 0) that joins the two
// diagonals is part of the shape.
Path SampleGestures::getGestureX() { return Trace({{0, 0}, {160, 200}, {160, 0}, {0, 200}}, 51); }

Path SampleGestures::getGestureW() { return Trace({{0, 0}, {50, 160}, {100, 30}, {150, 160}, {200, 0}}, 85); }

Path SampleGestures::getGestureDelete() { return Trace({{0, 0}, {160, 200}, {0, 200}, {160, 0}}, 53); }

Path SampleGestures::getGestureArrow() { return Trace({{0, 160}, {190, 30}, {140, 10}, {220, 10}, {180, 75}}, 66); }

}  // namespace FingerRecognizer
