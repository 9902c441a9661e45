/*
 * Builds the monster states only on request: Initialize just logs, Fill creates them from the
 * monster table, and Reset restarts the counts of those that exist.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterList.h"

#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Engine/Base/Log.h"

bool MonsterList::Initialize() {
  engine::Log("----c++-----MonsterList::Initialize");
  return true;
}

void MonsterList::Fill() { monsters_.Fill(StaticMonsterTbl::SharedStaticMonsterTbl().static_monsters()); }

void MonsterList::Reset() {
  for (MonsterInfo* monster : monsters_) monster->Reset();
}
