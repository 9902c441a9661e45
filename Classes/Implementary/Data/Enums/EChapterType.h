#pragma once

// Whether a chapter is on the main line or belongs to a party.
enum class EChapterType : int {
  kMain = 0,
  kParty = 1,
  kPartyE = 2,
};
