#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/ConditionRule.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthLabelID.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthSampleID.h"
#include "Classes/Implementary/Data/Static/Growth/ELabelTriggerType.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthVariant.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A player segment: the rule that places a player in it, and the solution it picks for each of its strategies.
class GrowthLabel : public GrowthVariant, public RecordFactory<GrowthLabel> {
 public:
  static constexpr size_t kEntryFields = 4;

  explicit GrowthLabel(int id) : id_(id) {}

  void Read(RowReader& row);
  // The settings alone: from a remote row, and from and to the fields of a saved entry.
  void ReadSettings(RowReader& row);
  void ReadEntry(const std::vector<std::string>& fields);
  std::vector<std::string> ToEntry() const;
  // Flags it as used, with all that it lists.
  void SetGroupFlag();

  int cls_id() const { return id_; }
  EGrowthLabelID label_id() const { return label_id_; }
  const std::string& name() const { return name_; }
  EGrowthSampleID sample_id() const { return sample_id_; }
  ELabelTriggerType trigger_type() const { return trigger_type_; }
  ConditionRule& conditions() { return conditions_; }
  const ConditionRule& conditions() const { return conditions_; }
  // Strategy rows.
  const std::vector<int>& strategy_ids() const { return strategy_ids_; }
  // For each strategy, a place in its list of solutions.
  const std::vector<int>& solution_indexes() const { return solution_indexes_; }

  int label_conditions_size() const { return SizeOf(conditions_); }
  const ConditionGroup& label_conditions(int group) const { return ItemAt(conditions_, group); }
  int label_condition_size(int group) const { return SizeOf(ItemAt(conditions_, group)); }
  const ConditionEntry& label_condition(int group, int entry) const { return EntryAt(conditions_, group, entry); }
  int strategies_size() const { return SizeOf(strategy_ids_); }
  int strategy_cls_id(int index) const { return ItemAt(strategy_ids_, index); }
  // -1 when the list of indexes is too short.
  int solution_index(int index) const;
  // -1 when absent.
  int strategy_index(int strategy_cls_id) const;

  void set_label_id(EGrowthLabelID value) { label_id_ = value; }
  void set_name(std::string value) { name_ = std::move(value); }
  void set_sample_id(EGrowthSampleID value) { sample_id_ = value; }
  void set_trigger_type(ELabelTriggerType value) { trigger_type_ = value; }
  void set_conditions(ConditionRule value) { conditions_ = std::move(value); }

 private:
  int id_;
  EGrowthLabelID label_id_{};
  std::string name_;
  EGrowthSampleID sample_id_{};
  ELabelTriggerType trigger_type_{};
  ConditionRule conditions_;
  std::vector<int> strategy_ids_;
  std::vector<int> solution_indexes_;
};

// The labels. Under the developer's growth switch the table keeps its document for the editor.
class GrowthLabelTbl : public StaticTable<GrowthLabel> {
 public:
  static GrowthLabelTbl& SharedGrowthLabelTbl();

  const GrowthLabel* growth_label(int id) const { return Find(id); }
  const Rows& growth_labels() const { return rows(); }
  int growth_labels_size() const { return size(); }

  bool Load(const std::string& path);
  const GrowthLabel* GetUsedGrowthLabel(EGrowthLabelID id) const;
  GrowthLabel* growth_label_modify(int id) { return Find(id); }
  Rows& growth_labels_modify() { return rows(); }
  static std::string GetEditorGrowthLabelPath();
};
