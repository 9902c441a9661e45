#pragma once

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
  // A row of an unknown sub type leaves its slot null.
  bool InitGameMonsters();
  void ClearGameMonsters();

  const std::vector<engine::RefPtr<GameMonster>>& game_monsters() const { return game_monsters_; }
  // Null, after an assertion, for a type that has no slot.
  GameMonster* game_monster(EGameMonsterType type) const;
  template <class T>
  T* game_monster_cast(EGameMonsterType type) const {
    return dynamic_cast<T*>(game_monster(type));
  }
  GameMonster* cur_game_monster() const { return cur_game_monster_; }
  void SetCurGameMonster(GameMonster* monster) { cur_game_monster_ = monster; }

  // Each answers the number of slots walked.
  int MonstersClear();
  int MonstersGoReady();
  int MonstersGoActive();
  void ReadyMonsters();
  void ActivateMonsters();

 private:
  // An empty slot is skipped, and logged with the asker's name.
  int ForEach(void (GameMonster::*operation)(), const field::Asker& asker);

  int type_count_ = 0;
  GameMonster* cur_game_monster_ = nullptr;
  std::vector<engine::RefPtr<GameMonster>> game_monsters_;
};
