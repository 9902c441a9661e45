#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyUnit.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthVariant.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// The timing of one offer. A run is an active window, in which the trigger spaces the uses, and then an interval. A
// count of -1 is unlimited.
class GrowthStrategy : public GrowthVariant, public RecordFactory<GrowthStrategy> {
 public:
  // A saved entry sets the settings that it has, in order, however few.
  static constexpr size_t kEntryFields = 1;

  explicit GrowthStrategy(int id) : id_(id) {}

  void Read(RowReader& row);
  // The settings alone: from a remote row, and from and to the fields of a saved entry.
  void ReadSettings(RowReader& row);
  void ReadEntry(const std::vector<std::string>& fields);
  std::vector<std::string> ToEntry() const;
  // Flags it as used, with all that it lists.
  void SetGroupFlag();

  int cls_id() const { return id_; }
  EGrowthStrategyId strategy_id() const { return strategy_id_; }
  const std::string& name() const { return name_; }
  // Solution rows.
  const std::vector<int>& solutions_ids() const { return solutions_ids_; }
  const std::vector<int>& solutions_weights() const { return solutions_weights_; }
  bool is_open() const { return is_open_; }
  int life_count() const { return life_count_; }
  // Whether a run keeps its solution and outlasts that solution's rule.
  bool life_protected() const { return life_protected_; }
  int loop_count() const { return loop_count_; }
  EGrowthStrategyActiveType active_type() const { return active_type_; }
  int active_data() const { return active_data_; }
  EGrowthStrategyTriggerType trigger_type() const { return trigger_type_; }
  int trigger_data() const { return trigger_data_; }
  EGrowthStrategyIntervalType interval_type() const { return interval_type_; }
  int interval_data() const { return interval_data_; }

  int solutions_size() const { return SizeOf(solutions_ids_); }
  int solution_cls_id(int index) const { return ItemAt(solutions_ids_, index); }
  int solution_weight(int index) const { return ItemAt(solutions_weights_, index, solutions_size()); }

  void set_strategy_id(EGrowthStrategyId value) { strategy_id_ = value; }
  void set_name(std::string value) { name_ = std::move(value); }
  void set_is_open(bool value) { is_open_ = value; }
  void set_life_count(int value) { life_count_ = value; }
  void set_life_protected(bool value) { life_protected_ = value; }
  void set_loop_count(int value) { loop_count_ = value; }
  void set_active_type(EGrowthStrategyActiveType value) { active_type_ = value; }
  void set_active_data(int value) { active_data_ = value; }
  void set_trigger_type(EGrowthStrategyTriggerType value) { trigger_type_ = value; }
  void set_trigger_data(int value) { trigger_data_ = value; }
  void set_interval_type(EGrowthStrategyIntervalType value) { interval_type_ = value; }
  void set_interval_data(int value) { interval_data_ = value; }

 private:
  int id_;
  EGrowthStrategyId strategy_id_{};
  std::string name_;
  std::vector<int> solutions_ids_;
  std::vector<int> solutions_weights_;
  bool is_open_ = false;
  int life_count_ = 0;
  bool life_protected_ = false;
  int loop_count_ = 0;
  EGrowthStrategyActiveType active_type_{};
  int active_data_ = 0;
  EGrowthStrategyTriggerType trigger_type_{};
  int trigger_data_ = 0;
  EGrowthStrategyIntervalType interval_type_{};
  int interval_data_ = 0;
};

// The strategies, which labels list. Each lists the solutions of which a label picks one for its players.
class GrowthStrategyTbl : public StaticTable<GrowthStrategy> {
 public:
  static GrowthStrategyTbl& SharedGrowthStrategyTbl();

  const GrowthStrategy* growth_strategy(int id) const { return Find(id); }
  const Rows& growth_strategies() const { return rows(); }
  int growth_strategies_size() const { return size(); }

  GrowthStrategy* growth_strategy_modify(int id) { return Find(id); }
  const GrowthStrategy* GetUsedGrowthStrategy(EGrowthStrategyId id) const;
};
