#pragma once

// Whether a map is on the main line or holds party chapters.
enum class EMapSubType : int {
  kMain = 0,
  kParty = 1,
};
