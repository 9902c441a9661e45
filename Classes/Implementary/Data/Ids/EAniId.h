#pragma once

// The animations that the code names: rows of the animation table.
enum class EAniId : int {
  kNone = 0,
};
