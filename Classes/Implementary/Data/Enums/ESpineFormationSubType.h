#pragma once

// The group of a dress-up rule; the groups are the table's own.
enum class ESpineFormationSubType : int {
  kNone = 0,
};
