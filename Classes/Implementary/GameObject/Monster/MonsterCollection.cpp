/*
 * Builds one monster for each row of the static table and runs whole-level operations over them.
 * InitGameMonsters turns row ids into slots, and game_monster later finds a monster by its type
 * alone, so the position of a slot is its identity and even a failed row must fill one. The batch
 * calls hand a GameMonster method to ForEach, which does the walking and the null checks for them
 * all.
 */
#include "Classes/Implementary/GameObject/Monster/MonsterCollection.h"

#include <algorithm>

#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/GameObject/Monster/GameControlMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameSkinMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Engine/Base/Log.h"

using namespace engine;

namespace {

GameMonster* CreateMonster(EMonsterSubType sub_type) {
  switch (sub_type) {
    case EMonsterSubType::kPlain:
      return GameMonster::Create();
    case EMonsterSubType::kControl:
      return GameControlMonster::Create();
    case EMonsterSubType::kLively:
      return GameLivelyMonster::Create();
    case EMonsterSubType::kSkin:
      return GameSkinMonster::Create();
    case EMonsterSubType::kGraphics:
      return GameGraphicsMonster::Create();
    case EMonsterSubType::kInvisibility:
      return GameInvisibilityMonster::Create();
    case EMonsterSubType::kSpineSlot:
      return GameSpineSlotMonster::Create();
  }
  // Reached only by a value that matches no case above.
  return nullptr;
}

}  // namespace

MonsterCollection::MonsterCollection() = default;

// The monsters go with the collection: it holds the only counted references to them, and keeping them would leak
// every monster of the last level.
MonsterCollection::~MonsterCollection() = default;

bool MonsterCollection::InitGameMonsters() {
  for (int id = 1; id <= type_count_; ++id) {
    const StaticMonster* row = StaticMonsterTbl::SharedStaticMonsterTbl().static_monster(id);
    // A missing row still appends a null. Leaving it out would move every later monster one slot
    // down, and game_monster would answer with the wrong one. Starting from an empty collection,
    // row 3 fills slot 2.
    game_monsters_.emplace_back(Verify(row, "InitGameMonsters") ? CreateMonster(row->sub_type()) : nullptr);
  }
  return true;
}

void MonsterCollection::ClearGameMonsters() {
  // This pointer is not counted, so it is dropped before the references that keep its monster
  // alive.
  cur_game_monster_ = nullptr;
  game_monsters_.clear();
}

GameMonster* MonsterCollection::game_monster(EGameMonsterType type) const {
  // A negative type such as kNone wraps to a huge index here, so the one upper bound below turns
  // it away too.
  const auto index = static_cast<size_t>(type);
  return Verify(index < TypeSlots(), "game_monster") ? game_monsters_[index].get() : nullptr;
}

int MonsterCollection::MonstersClear() { return ForEach(&GameMonster::Clear, {__func__}); }

int MonsterCollection::MonstersGoReady() { return ForEach(&GameMonster::GoReady, {__func__}); }

int MonsterCollection::MonstersGoActive() { return ForEach(&GameMonster::GoActive, {__func__}); }

void MonsterCollection::ReadyMonsters() { ForEach(&GameMonster::GoReady, {__func__}, TypeSlots()); }

void MonsterCollection::ActivateMonsters() { ForEach(&GameMonster::GoActive, {__func__}, TypeSlots()); }

size_t MonsterCollection::TypeSlots() const {
  // A negative type count is taken as 0 before the cast, which would otherwise make it enormous.
  // With 5 slots held, a count of 7 gives 5 and a count of 3 gives 3.
  return std::min(game_monsters_.size(), static_cast<size_t>(std::max(type_count_, 0)));
}

int MonsterCollection::ForEach(void (GameMonster::*operation)(), const field::Asker& asker, size_t count) {
  count = std::min(count, game_monsters_.size());
  for (size_t slot = 0; slot < count; ++slot) {
    GameMonster* monster = game_monsters_[slot];
    if (Verify(monster, asker.said, asker.where)) (monster->*operation)();
  }
  // Null slots that were skipped are counted too.
  return static_cast<int>(count);
}
