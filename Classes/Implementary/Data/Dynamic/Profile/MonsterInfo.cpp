/*
 * Keeps two counters that run in opposite directions: hits fall from the row's hit_num to 0, and
 * triggers rise from 0 to its trigger_num. Init must find the row before anything else, since the
 * other methods read their limits from it.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Engine/Base/Log.h"

MonsterInfo* MonsterInfo::Create(int id) { return CreateInfo<MonsterInfo>(id); }

bool MonsterInfo::Init(int id) {
  static_monster_ = StaticMonsterTbl::SharedStaticMonsterTbl().static_monster(id);
  if (!engine::Verify(static_monster_)) return false;
  Reset();
  return true;
}

void MonsterInfo::Reset() {
  // A -1 in the row leaves that counter untouched, so a new monster keeps the field's initial 0.
  if (static_monster_->trigger_num() != -1) current_trigger_num_ = 0;
  if (static_monster_->hit_num() != -1) current_hit_num_ = static_monster_->hit_num();
}

void MonsterInfo::HitOnce() { current_hit_num_ = std::max(current_hit_num_ - 1, 0); }
void MonsterInfo::TriggerOnce() {
  current_trigger_num_ = std::min(current_trigger_num_ + 1, static_monster_->trigger_num());
}
// With a trigger_num of 3 and two triggers so far, 1 is left; IsTriggerDone waits for 0.
int MonsterInfo::current_reverse_trigger_num() const { return static_monster_->trigger_num() - current_trigger_num_; }
