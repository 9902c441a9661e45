#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/ConditionRule.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyUnit.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthVariant.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One variant of a strategy: the rule under which it runs, and an interval that may replace the strategy's.
class GrowthSolution : public GrowthVariant, public RecordFactory<GrowthSolution> {
 public:
  // A saved entry sets the settings that it has, in order, however few.
  static constexpr size_t kEntryFields = 1;

  explicit GrowthSolution(int id) : id_(id) {}

  void Read(RowReader& row);
  // The settings alone: from a remote row, and from and to the fields of a saved entry.
  void ReadSettings(RowReader& row);
  void ReadEntry(const std::vector<std::string>& fields);
  std::vector<std::string> ToEntry() const;
  // Flags it as used, with all that it lists.
  void SetGroupFlag();

  int cls_id() const { return id_; }
  int solution_id() const { return solution_id_; }
  const std::string& name() const { return name_; }
  EGrowthStrategyId strategy_id() const { return strategy_id_; }
  ConditionRule& conditions() { return conditions_; }
  const ConditionRule& conditions() const { return conditions_; }
  // Handed to whoever handles the strategy.
  int modify_data() const { return modify_data_; }
  EGrowthStrategyIntervalType interval_type() const { return interval_type_; }
  int interval_data() const { return interval_data_; }

  int solution_conditions_size() const { return SizeOf(conditions_); }
  const ConditionGroup& solution_conditions(int group) const { return ItemAt(conditions_, group); }
  int solution_condition_size(int group) const { return SizeOf(ItemAt(conditions_, group)); }
  const ConditionEntry& solution_condition(int group, int entry) const { return EntryAt(conditions_, group, entry); }

  void set_solution_id(int value) { solution_id_ = value; }
  void set_name(std::string value) { name_ = std::move(value); }
  void set_strategy_id(EGrowthStrategyId value) { strategy_id_ = value; }
  void set_conditions(ConditionRule value) { conditions_ = std::move(value); }
  void set_modify_data(int value) { modify_data_ = value; }
  void set_interval_type(EGrowthStrategyIntervalType value) { interval_type_ = value; }
  void set_interval_data(int value) { interval_data_ = value; }

 private:
  int id_;
  int solution_id_ = 0;
  std::string name_;
  EGrowthStrategyId strategy_id_{};
  ConditionRule conditions_;
  int modify_data_ = 0;
  EGrowthStrategyIntervalType interval_type_{};
  int interval_data_ = 0;
};

// The solutions. Under the developer's growth switch the table keeps its document for the editor.
class GrowthSolutionTbl : public StaticTable<GrowthSolution> {
 public:
  static GrowthSolutionTbl& SharedGrowthSolutionTbl();

  const GrowthSolution* growth_solution(int id) const { return Find(id); }
  const Rows& growth_solutions() const { return rows(); }
  int growth_solutions_size() const { return size(); }

  bool Load(const std::string& path);
  const GrowthSolution* GetUsedGrowthSolution(int solution_id) const;
  // Every used row, by its solution id.
  void GetUsedGrowthSolutions(std::map<int, const GrowthSolution*>& out) const;
  GrowthSolution* growth_solution_modify(int id) { return Find(id); }
  Rows& growth_solutions_modify() { return rows(); }
  static std::string GetEditorGrowthSolutionPath();
};
