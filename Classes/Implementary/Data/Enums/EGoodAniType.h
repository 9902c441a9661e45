#pragma once

// The index into a good's animations.
enum class EGoodAniType : int {
  kFirst = 0,
  kLast = 5,
};
