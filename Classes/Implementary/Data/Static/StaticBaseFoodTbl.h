/*
 * Describes ingredients: which machines take them, how they look and sound at each level, and what
 * part they play in cooking. The base class brings the shared kitchen item data, including the
 * level count that the picture lookups rely on. The sub type is a single value, but the group
 * tests below let one ingredient belong to several groups at once.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/EBaseFoodMachineType.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One ingredient.
class StaticBaseFood : public StaticKitchenItem, public RecordFactory<StaticBaseFood> {
 public:
  using StaticKitchenItem::StaticKitchenItem;

  // Takes the place of the inherited Read and so has to call it; otherwise the base fields would
  // stay unfilled.
  void Read(RowReader& row);

  EBaseFoodSubType sub_type() const { return sub_type_; }
  const std::vector<int>& machine_ids() const { return machine_ids_; }
  const std::vector<std::vector<EResId>>& res_ids() const { return res_ids_; }
  // Sounds when a machine takes it.
  EAudioId audio_id() const { return audio_id_; }
  const std::vector<EAniId>& ani_ids() const { return ani_ids_; }
  // The points it adds to a stack on a plate.
  int thickness() const { return thickness_; }

  // 0 for none.
  int machine_id(EBaseFoodMachineType place) const { return ItemOrNone(machine_ids_, place); }
  // The index picks a row of pictures and counts from 0, with the base's level count passed along.
  // In "[{1,2}.{3}]", row 0 has two pictures and row 1 has one.
  int res_size(int index) const { return SizeOf(ItemAt(res_ids_, index, level_size())); }
  // Goes down two steps, first to the row and then to the kind within it. A kind that the row does
  // not reach gives none.
  EResId res_id(int index, EBaseFoodResType kind) const {
    return ItemOrNone(ItemAt(res_ids_, index, level_size()), kind);
  }
  // Takes a level that counts from 1, unlike the index of res_id: level 1 reads item 0.
  EAniId ani_id(int level) const { return ItemAt(ani_ids_, level - 1); }

  bool is_just_vector() const { return sub_type_ == EBaseFoodSubType::kJustVector; }
  bool is_just_process() const { return sub_type_ == EBaseFoodSubType::kJustProcess; }
  bool is_process_vector() const { return sub_type_ == EBaseFoodSubType::kProcessVector; }
  bool is_vector_process() const { return sub_type_ == EBaseFoodSubType::kVectorProcess; }
  bool is_finished() const { return sub_type_ == EBaseFoodSubType::kFinished; }
  bool is_finished_auxiliary() const { return sub_type_ == EBaseFoodSubType::kFinishedAuxiliary; }
  bool is_process_auxiliary() const { return sub_type_ == EBaseFoodSubType::kProcessAuxiliary; }
  // The two mixed sub types, kProcessVector and kVectorProcess, pass both this test and
  // is_process, so the two tests cannot serve as opposites.
  bool is_vector() const { return is_just_vector() || is_process_vector() || is_vector_process(); }
  bool is_process() const {
    return is_just_process() || is_process_vector() || is_vector_process() || is_process_auxiliary();
  }
  // A process auxiliary is also a process, while a finished auxiliary is an auxiliary only and
  // does not pass is_finished.
  bool is_auxiliary() const {
    return sub_type_ == EBaseFoodSubType::kAuxiliary || is_finished_auxiliary() || is_process_auxiliary();
  }

  StaticBaseFood& set_sub_type(EBaseFoodSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticBaseFood& set_audio_id(EAudioId value) {
    audio_id_ = value;
    return *this;
  }
  StaticBaseFood& set_thickness(int value) {
    thickness_ = value;
    return *this;
  }

 private:
  EBaseFoodSubType sub_type_{};
  std::vector<int> machine_ids_;
  std::vector<std::vector<EResId>> res_ids_;
  EAudioId audio_id_{};
  std::vector<EAniId> ani_ids_;
  int thickness_ = 0;
};

// The ingredients of every kitchen.
class StaticBaseFoodTbl : public StaticTable<StaticBaseFood> {
 public:
  static StaticBaseFoodTbl& SharedStaticBaseFoodTbl();

  const StaticBaseFood* static_basefood(int id) const { return Find(id); }
  const Rows& static_basefood_tbl() const { return rows(); }
  int static_basefood_tabl_size() const { return size(); }
};
