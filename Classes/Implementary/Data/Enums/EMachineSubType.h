#pragma once

// The kind of a kitchen machine.
enum class EMachineSubType : int {
  kNone = 0,
  kMatch = 1,
  kProduct = 2,
  kProcess = 3,
  kAutoProduct = 4,
  kAutoProductDistributed = 5,
  kAutoFillMatch = 6,
  kProcessDistributed = 7,
  kProductMatch = 8,
  kAutoProductContainerDistributed = 9,
  kVector = 10,
  kTransfer = 11,
};
