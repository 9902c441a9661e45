#pragma once

// What kind of file an animation row names.
enum class EAniType : int {
  kNone = 0,
  kBone = 1,
  kSkeleton = 2,
  kTimeline = 3,
};
