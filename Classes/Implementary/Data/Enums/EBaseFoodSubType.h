#pragma once

// The kind of an ingredient: the way it takes through the kitchen.
enum class EBaseFoodSubType : int {
  kNone = 0,
  kJustVector = 1,
  kJustProcess = 2,
  kProcessVector = 3,
  kVectorProcess = 4,
  kAuxiliary = 5,
  kFinished = 6,
  kFinishedAuxiliary = 7,
  kProcessAuxiliary = 8,
};
