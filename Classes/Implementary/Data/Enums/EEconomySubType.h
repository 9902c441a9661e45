#pragma once

// The designer's kind of an economy entry.
enum class EEconomySubType : int {
  kNone = 0,
};
