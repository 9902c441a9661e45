#pragma once

// How a graphics board's paint changes its picture.
enum class EGraphicsBoardMode : int {
  kNone = -1,
  kColor = 0,              // paint lies over the picture
  kColorWithPalette = 1,   // the same, but only where the picture is
  kColorWithStencil = 2,   // only the paint shows, in the picture's shape
  kStencil = 3,            // paint reveals the picture
  kEraserWithPalette = 4,  // paint wipes the picture away
  kColorAsBG = 6,          // the paint, which starts as a framed sheet, is the picture
};
