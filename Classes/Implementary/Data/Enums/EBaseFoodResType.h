#pragma once

// The index into an ingredient's pictures of one level.
enum class EBaseFoodResType : int {
  kSource = 0,
  kMaking = 1,
  kCooked = 2,
  kScorched = 3,
  kPlated = 4,
  kTransfer = 5,
};
