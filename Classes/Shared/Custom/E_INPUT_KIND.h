#pragma once

namespace FingerRecognizer {

// What a touch was. A name ending in R is the same shape drawn from its other end.
enum class E_INPUT_KIND : int {
  kClick = 0,
  kDoubleClick = 1,
  kLineDown = 2,
  kLineUp = 3,
  kLineRight = 4,
  kLineLeft = 5,
  kLineDownRight = 6,
  kLineUpLeft = 7,
  kLineUpRight = 8,
  kLineDownLeft = 9,
  kTriangle = 10,
  kTriangleR = 11,
  kRectangle = 12,
  kRectangleR = 13,
  kCircle = 14,
  kCircleR = 15,
  kStar = 18,
  kChevronDown = 20,
  kChevronDownR = 21,
  kChevronUp = 22,
  kChevronUpR = 23,
  kChevronLeft = 24,
  kChevronLeftR = 25,
  kChevronRight = 26,
  kChevronRightR = 27,
  kX = 28,
  kW = 29,
  kDelete = 31,
  kArrow = 32,
  kNoMatch = 33,
};

}  // namespace FingerRecognizer
