#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/GoodInfo.h"

// The index of a good; the game defines none.
enum class EGameGoodType : int { kCount = 0 };

// The player's goods, one for each type.
class GoodList {
 public:
  bool Initialize();
  void Clear() { goods_.Clear(); }
  // With no good types there is no good to return to its start or to unlock.
  void Reset() {}
  bool GoodEconomyForceUnlock() { return false; }

  GoodInfo* good(EGameGoodType type) const;

 private:
  InfoMap<GoodInfo> goods_;
};
