#pragma once

// The designer's kind of a reward bundle.
enum class ERewardType : int {
  kNone = 0,
};
