#pragma once

#include <string>

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthStrategyTbl.h"

class SolutionInfo;

// The settings of one strategy. Its state while it applies to the player is a StrategyTag.
class StrategyInfo : public OverridableInfo<GrowthStrategy> {
 public:
  static StrategyInfo* Create(int strategy_id);
  bool Init(int strategy_id);

  const GrowthStrategy& growth_strategy() const { return row(); }
  bool IsOpen() const { return real_is_open(); }
  // Null for a place outside the strategy's list.
  SolutionInfo* GetSolutionInfo(int index) const;
  // The one that the player's labels pick.
  SolutionInfo* GetSampleSolutionInfo() const;
  // The table's own settings in words, for the editor.
  std::string GetConfigStrategyInfoStr() const;

  // The override's settings; `set_is_online` puts them in force.
  void set_is_open(bool value) { Override().set_is_open(value); }
  void set_life_count(int value) { Override().set_life_count(value); }
  void set_life_protected(bool value) { Override().set_life_protected(value); }
  void set_loop_count(int value) { Override().set_loop_count(value); }
  void set_active_type(EGrowthStrategyActiveType value) { Override().set_active_type(value); }
  void set_active_data(int value) { Override().set_active_data(value); }
  void set_trigger_type(EGrowthStrategyTriggerType value) { Override().set_trigger_type(value); }
  void set_trigger_data(int value) { Override().set_trigger_data(value); }
  void set_interval_type(EGrowthStrategyIntervalType value) { Override().set_interval_type(value); }
  void set_interval_data(int value) { Override().set_interval_data(value); }

  bool real_is_open() const { return real().is_open(); }
  int real_life_count() const { return real().life_count(); }
  bool real_life_protected() const { return real().life_protected(); }
  int real_loop_count() const { return real().loop_count(); }
  EGrowthStrategyActiveType real_active_type() const { return real().active_type(); }
  int real_active_data() const { return real().active_data(); }
  EGrowthStrategyTriggerType real_trigger_type() const { return real().trigger_type(); }
  int real_trigger_data() const { return real().trigger_data(); }
  EGrowthStrategyIntervalType real_interval_type() const { return real().interval_type(); }
  int real_interval_data() const { return real().interval_data(); }
  bool real_active_type_time() const { return IsTimeUnit(real_active_type()); }
  bool real_trigger_type_time() const { return IsTimeUnit(real_trigger_type()); }
  bool real_interval_type_time() const { return IsTimeUnit(real_interval_type()); }
  int real_solutions_size() const { return real().solutions_size(); }
  // Overridden lists assert under these names, the row's under its own.
  int real_solution_cls_id(int index) const {
    return is_online() ? ItemAt(real().solutions_ids(), index) : row().solution_cls_id(index);
  }
  int real_solution_weight(int index) const {
    return is_online() ? ItemAt(real().solutions_weights(), index, real_solutions_size())
                       : row().solution_weight(index);
  }
};
