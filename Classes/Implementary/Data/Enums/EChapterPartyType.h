#pragma once

// The kind of the chapter being entered; it chooses the party columns of machines, ingredients and dishes.
enum class EChapterPartyType : int {
  kMain = 0,
  kParty5 = 1,
  kParty9 = 2,
  kParty5e = 3,
  kOther = 4,
};
