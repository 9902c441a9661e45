#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"

enum class EGamePropType : int;

// The state of the field props, one for each row; the list is empty unless their table was loaded.
class PropList {
 public:
  bool Initialize();
  void Clear() { props_.Clear(); }
  void Reset();

  PropInfo* item(EGamePropType type) const { return props_.At(static_cast<int>(type)); }

 private:
  InfoMap<PropInfo> props_;
};
