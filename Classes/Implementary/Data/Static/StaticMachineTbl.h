/*
 * Holds the machine records and answers questions about them by level, slot and kind. Read() fills
 * a record from its row, and the lookups then index its lists, many of them against the inherited
 * level_size(). The is_..._machine() tests rest on the single sub_type_ field and nest, so a wide
 * test also accepts the narrower kinds below it. StaticMachineTbl finds records by id and hands
 * them out as const pointers.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/EMachineAniIndex.h"
#include "Classes/Implementary/Data/Enums/EMachineAudioIndex.h"
#include "Classes/Implementary/Data/Enums/EMachineSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One kitchen machine.
class StaticMachine : public StaticKitchenItem, public RecordFactory<StaticMachine> {
 public:
  using StaticKitchenItem::StaticKitchenItem;

  void Read(RowReader& row);

  EMachineSubType sub_type() const { return sub_type_; }
  // Ingredients for process and transfer machines, dishes for the others.
  const std::vector<int>& food_ids() const { return food_ids_; }
  // The same reference as food_ids(), not a copy.
  const std::vector<int>& food_ids_const() const { return food_ids_; }
  const std::vector<int>& machines_making_time() const { return machines_making_time_; }
  const std::vector<int>& machines_making_max_num() const { return machines_making_max_num_; }
  // Seconds until a cooked food scorches.
  int keep_time() const { return keep_time_; }
  // res_id() checks its index against level_size(), as it does for the time and slot lists.
  const std::vector<EResId>& res_ids() const { return res_ids_; }
  // The outer index is the level minus one, the inner one an EMachineAniIndex.
  const std::vector<std::vector<EAniId>>& ani_ids() const { return ani_ids_; }
  const std::vector<EAudioId>& audio_ids() const { return audio_ids_; }

  const std::vector<int>& machines_get_exp() const { return get_exp(); }
  int foods_size() const { return SizeOf(food_ids_); }
  int food_id(int index) const { return ItemAt(food_ids_, index); }
  // Not the exact opposite of is_one_level(): with a level_size() of 0 both are false.
  bool need_levelup() const { return level_size() > 1; }
  bool is_one_level() const { return level_size() == 1; }
  // The index goes to the list as it is, without the subtraction that ani_id() makes, so here the
  // first level is 0.
  int making_time(int index) const { return ItemAt(machines_making_time_, index, level_size()); }
  // Open slots.
  int making_max_num(int index) const { return ItemAt(machines_making_max_num_, index, level_size()); }
  EResId res_id(int index) const { return ItemAt(res_ids_, index, level_size()); }
  EAudioId audio_id(EMachineAudioIndex kind) const { return ItemAt(audio_ids_, kind, kMachineSoundCount); }
  // Takes a level that counts from 1: level 2 reads row 1, and kind then picks the entry within
  // that row.
  EAniId ani_id(int level, EMachineAniIndex kind) const {
    return ItemAt(ItemAt(ani_ids_, level - 1, level_size()), kind, kMachineAniCount);
  }
  // The first animation that the level has.
  EAniId ani_init_id(int level) const;

  // Covers kMatch and kAutoFillMatch. kProductMatch is not among them, despite its name; it counts
  // as a product machine.
  bool is_match_machine() const { return Is(EMachineSubType::kMatch) || is_auto_fill_match_machine(); }
  bool is_auto_fill_match_machine() const { return Is(EMachineSubType::kAutoFillMatch); }
  bool is_auto_fill_match_one_level_machine() const { return is_auto_fill_match_machine() && is_one_level(); }
  // Through the nested tests this accepts kProduct, kProductMatch, kAutoProduct,
  // kAutoProductDistributed and kAutoProductContainerDistributed. A new product kind must be added
  // to one of these tests to be seen here.
  bool is_product_machine() const {
    return Is(EMachineSubType::kProduct) || is_auto_product_machine() || is_product_match_machine();
  }
  bool is_product_match_machine() const { return Is(EMachineSubType::kProductMatch); }
  // True for the distributed kinds too, so code that treats them differently has to test for them
  // first.
  bool is_auto_product_machine() const {
    return Is(EMachineSubType::kAutoProduct) || is_auto_product_distributed_machine();
  }
  bool is_auto_product_distributed_machine() const {
    return is_auto_product_just_distributed_machine() || is_auto_product_container_distributed_machine();
  }
  bool is_auto_product_just_distributed_machine() const { return Is(EMachineSubType::kAutoProductDistributed); }
  bool is_auto_product_container_distributed_machine() const {
    return Is(EMachineSubType::kAutoProductContainerDistributed);
  }
  // Also true for kProcessDistributed; use is_process_distributed_machine() to tell the two apart.
  bool is_process_machine() const { return Is(EMachineSubType::kProcess) || is_process_distributed_machine(); }
  bool is_process_distributed_machine() const { return Is(EMachineSubType::kProcessDistributed); }
  bool is_vector_machine() const { return Is(EMachineSubType::kVector); }
  bool is_transfer_machine() const { return Is(EMachineSubType::kTransfer); }

  StaticMachine& set_sub_type(EMachineSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticMachine& set_keep_time(int value) {
    keep_time_ = value;
    return *this;
  }

 private:
  // An exact comparison; the grouping of kinds is done by the callers above.
  bool Is(EMachineSubType type) const { return sub_type_ == type; }

  EMachineSubType sub_type_{};
  std::vector<int> food_ids_;
  std::vector<int> machines_making_time_;
  std::vector<int> machines_making_max_num_;
  int keep_time_ = 0;
  std::vector<EResId> res_ids_;
  // Rows may differ in length as far as the type goes; ani_id() expects kMachineAniCount entries
  // in each.
  std::vector<std::vector<EAniId>> ani_ids_;
  std::vector<EAudioId> audio_ids_;
};

// The machines of every kitchen.
class StaticMachineTbl : public StaticTable<StaticMachine> {
 public:
  // The one shared instance, made on the first call and kept until the program ends.
  static StaticMachineTbl& SharedStaticMachineTbl();

  const StaticMachine* static_machine(int id) const { return Find(id); }
  const Rows& static_machine_tbl() const { return rows(); }
  int static_machine_tbl_size() const { return size(); }
};
