#pragma once

// The index into an ingredient's machines; which machine stands where depends on the ingredient's kind.
enum class EBaseFoodMachineType : int {
  kFirst = 0,
  kSecond = 1,
  kThird = 2,
};
