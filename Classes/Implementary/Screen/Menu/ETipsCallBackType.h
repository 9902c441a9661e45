#pragma once

#include <functional>

// How a forced tip ended.
enum class ETipsCallBackType : int {
  kTarget = 0,
  kOutside = 1,
  kTimeout = 2,
};

using TipCallback = std::function<void(ETipsCallBackType)>;
