/*
 * Pairs a monster's static row with the counts that change during play. The row is only pointed
 * to, and the setters store what they are given without applying the limits that HitOnce and
 * TriggerOnce keep.
 */
#pragma once

#include "Engine/Base/Ref.h"

class StaticMonster;

// The hits that a monster still takes and the triggers it has had.
class MonsterInfo : public engine::Ref {
 public:
  static MonsterInfo* Create(int id);
  bool Init(int id);
  void Reset();

  // Dereferences the row, so it may be called only after Init has returned true.
  const StaticMonster& static_monster() const { return *static_monster_; }
  void HitOnce();
  // Relies on HitOnce stopping at 0: a count below 0 would not read as done.
  bool IsHitDone() const { return current_hit_num_ == 0; }
  void TriggerOnce();
  bool IsTriggerDone() const { return current_reverse_trigger_num() == 0; }
  int current_reverse_trigger_num() const;

  int current_hit_num() const { return current_hit_num_; }
  void set_current_hit_num(int hits) { current_hit_num_ = hits; }
  int current_trigger_num() const { return current_trigger_num_; }
  void set_current_trigger_num(int triggers) { current_trigger_num_ = triggers; }
  int current_game_res_id() const { return current_game_res_id_; }
  void set_current_game_res_id(int id) { current_game_res_id_ = id; }

 private:
  const StaticMonster* static_monster_ = nullptr;
  int current_hit_num_ = 0;
  int current_trigger_num_ = 0;
  // Reset leaves this id as it is; -1 stands until one is set.
  int current_game_res_id_ = -1;
};
