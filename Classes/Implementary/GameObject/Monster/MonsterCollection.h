#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Implementary/GameObject/Monster/EGameMonsterType.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Engine/Base/Ref.h"

class GameMonster;

// Every monster of a level, one for each monster type. No level of the game has monsters yet: one that wants them sets
// the number of types, calls InitGameMonsters, binds each monster to its node, and activates them.
class MonsterCollection {
 public:
  MonsterCollection();
  ~MonsterCollection();

  void set_type_count(int count) { type_count_ = count; }
  // A row of an unknown sub type leaves its slot null. The monsters are added after those already held: a level
  // clears the collection before it fills it again.
  bool InitGameMonsters();
  void ClearGameMonsters();

  const std::vector<engine::RefPtr<GameMonster>>& game_monsters() const { return game_monsters_; }
  // Null, after an assertion, for an index that is no monster type or has no slot yet.
  GameMonster* game_monster(EGameMonsterType type) const;
  template <class T>
  T* game_monster_cast(EGameMonsterType type) const {
    return dynamic_cast<T*>(game_monster(type));
  }
  GameMonster* cur_game_monster() const { return cur_game_monster_; }
  void SetCurGameMonster(GameMonster* monster) { cur_game_monster_ = monster; }

  // Each walks every slot and answers the number walked.
  int MonstersClear();
  int MonstersGoReady();
  int MonstersGoActive();
  // These walk only the slots of the monster types.
  void ReadyMonsters();
  void ActivateMonsters();
  // Monsters keep the places their nodes give them; the collection has none of its own to update.
  void UpdateMonstersPos() {}

 private:
  // The slots that the monster types reach.
  size_t TypeSlots() const;
  // Walks the first `count` slots. An empty slot is skipped, and logged with the asker's name.
  int ForEach(void (GameMonster::*operation)(), const field::Asker& asker, size_t count = SIZE_MAX);

  int type_count_ = 0;
  GameMonster* cur_game_monster_ = nullptr;
  std::vector<engine::RefPtr<GameMonster>> game_monsters_;
};
