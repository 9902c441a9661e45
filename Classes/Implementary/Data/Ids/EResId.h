#pragma once

// The pictures that the code names: rows of the resource table.
enum class EResId : int {
  kNone = 0,
};
