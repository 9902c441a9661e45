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

  GoodInfo* good(EGameGoodType type) const;

 private:
  InfoMap<GoodInfo> goods_;
};
