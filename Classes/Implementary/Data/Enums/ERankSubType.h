#pragma once

// The leaderboard that a group of ranks belongs to.
enum class ERankSubType : int {
  kNone = 0,
  kActivity = 1,
};
