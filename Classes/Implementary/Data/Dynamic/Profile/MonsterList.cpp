#include "Classes/Implementary/Data/Dynamic/Profile/MonsterList.h"

#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Engine/Base/Log.h"

bool MonsterList::Initialize() {
  monsters_.Fill(StaticMonsterTbl::SharedStaticMonsterTbl().static_monsters(), "Initialize...MonsterInfo is null !");
  engine::Log("----c++-----MonsterList::Initialize");
  return true;
}

void MonsterList::Reset() {
  for (MonsterInfo* monster : monsters_) monster->Reset();
}
