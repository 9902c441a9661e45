#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/RuleHolder.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"

// One variant of a strategy. A strategy's tag runs it for as long as its rule holds.
class SolutionInfo : public OverridableInfo<GrowthSolution>, public RuleHolder {
 public:
  static SolutionInfo* Create(int solution_id);
  bool Init(int solution_id);

  const GrowthSolution& growth_solution() const { return row(); }

  // Unlike a label's, a group without entries does not hold, and a condition that measures nothing does.
  bool SolutionConditionFulfil() const;

  const ConditionRule& conditions() const override { return real().conditions(); }
  // The override's settings; `set_is_online` puts them in force.
  void set_modify_data(int value) { Override().set_modify_data(value); }
  void set_interval_type(EGrowthStrategyIntervalType value) { Override().set_interval_type(value); }
  void set_interval_data(int value) { Override().set_interval_data(value); }
  int real_solution_conditions_size() const { return real().solution_conditions_size(); }
  // Overridden rules assert under these names, the row's under its own.
  const ConditionGroup& real_solution_conditions(int group) const {
    return is_online() ? ItemAt(conditions(), group) : row().solution_conditions(group);
  }
  int real_solution_condition_size(int group) const {
    return is_online() ? SizeOf(ItemAt(conditions(), group)) : row().solution_condition_size(group);
  }
  const ConditionEntry& real_solution_condition(int group, int entry) const {
    return is_online() ? EntryAt(conditions(), group, entry) : row().solution_condition(group, entry);
  }
  int real_modify_data() const { return real().modify_data(); }
  EGrowthStrategyIntervalType real_interval_type() const { return real().interval_type(); }
  int real_interval_data() const { return real().interval_data(); }
  bool real_interval_type_time() const { return IsTimeUnit(real_interval_type()); }
};
