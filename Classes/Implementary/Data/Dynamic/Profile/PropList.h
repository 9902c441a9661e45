#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"

enum class EGamePropType : int;

// The state of the field props, one for each row of their table once a level that starts the field fills it; the
// game starts none, so the list holds nothing and answers null.
class PropList {
 public:
  // Leaves the list empty: the game never starts the field.
  bool Initialize();
  // One state for each row of the table, for a level that starts the field.
  void Fill();
  void Clear() { props_.Clear(); }
  void Reset();
  // The field props need no check, no forced unlock and no unlock one at a time: none of them is ever locked.
  void Check() {}
  void PropEconomyForceUnlock() {}
  bool UnlockOneItem() { return false; }

  PropInfo* item(EGamePropType type) const { return props_.At(static_cast<int>(type)); }

 private:
  InfoMap<PropInfo> props_;
};
