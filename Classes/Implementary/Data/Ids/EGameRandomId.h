#pragma once

// A row of the random weight table.
enum class EGameRandomId : int {
  kNone = 0,
};
