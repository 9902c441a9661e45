#pragma once

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"

enum class EGameMonsterType : int;

// The state of the monsters, one for each row of their table once a level that starts the field fills it; the game
// starts none, so the list holds nothing and answers null.
class MonsterList {
 public:
  // Leaves the list empty: the game never starts the field.
  bool Initialize();
  // One state for each row of the table, for a level that starts the field.
  void Fill();
  void Clear() { monsters_.Clear(); }
  void Reset();

  MonsterInfo* monster(EGameMonsterType type) const { return monsters_.At(static_cast<int>(type)); }

 private:
  InfoMap<MonsterInfo> monsters_;
};
