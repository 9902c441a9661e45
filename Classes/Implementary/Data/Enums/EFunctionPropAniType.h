#pragma once

// The index into a booster's animations.
enum class EFunctionPropAniType : int {
  kIdle = 0,
  kTrigger = 1,
  kScene = 2,
};
