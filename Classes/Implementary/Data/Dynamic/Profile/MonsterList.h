#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"

enum class EGameMonsterType : int;

// The state of the monsters, one for each row; the list is empty unless their table was loaded.
class MonsterList {
 public:
  bool Initialize();
  void Clear() { monsters_.Clear(); }
  void Reset();

  MonsterInfo* monster(EGameMonsterType type) const { return monsters_.At(static_cast<int>(type)); }

 private:
  InfoMap<MonsterInfo> monsters_;
};
