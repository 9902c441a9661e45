#pragma once

// A symbol of the lucky draw.
enum class EGamblingGroupType : int {
  kNone = 0,
  kSymbol1 = 1,
  kSymbol2 = 2,
  kSymbol3 = 3,
  kSymbol4 = 4,
  kSymbol5 = 5,
};
