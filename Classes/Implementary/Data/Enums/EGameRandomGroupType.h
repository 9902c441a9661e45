#pragma once

// A group of weighted choices; the groups are the random weight table's own.
enum class EGameRandomGroupType : int {
  kNone = 0,
};
