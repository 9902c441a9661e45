#pragma once

// How a forced tip ended.
enum class ETipsCallBackType : int {
  kTarget = 0,
  kOutside = 1,
  kTimeout = 2,
};
