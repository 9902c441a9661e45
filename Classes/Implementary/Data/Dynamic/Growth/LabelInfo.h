#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/OverridableInfo.h"
#include "Classes/Implementary/Data/Dynamic/Growth/RuleHolder.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"

class SolutionInfo;
class StrategyInfo;

// One player segment. Its sample asks whether it holds, and, while it is the player's, which solution it picks for
// a strategy.
class LabelInfo : public OverridableInfo<GrowthLabel>, public RuleHolder {
 public:
  static LabelInfo* Create(int labelId);
  bool Init(int labelId);

  const GrowthLabel& growth_label() const { return row(); }
  EGrowthLabelID label_id() const { return row().label_id(); }

  // A group without entries holds.
  bool LabelConditionFulfil() const;
  ELabelTriggerType GetTriggerType() const { return real_trigger_type(); }

  // By place in the label's list of strategies.
  StrategyInfo* GetStrategyInfo(int index) const;
  int GetSolutionIndex(int index) const { return real_solution_index(index); }
  SolutionInfo* GetSolution(int index) const;

  const ConditionRule& conditions() const override { return real().conditions(); }
  ELabelTriggerType real_trigger_type() const { return real().trigger_type(); }
  int real_label_conditions_size() const { return real().label_conditions_size(); }
  // Overridden lists assert under these names, the row's under its own.
  const ConditionGroup& real_label_conditions(int group) const {
    return is_online() ? ItemAt(conditions(), group) : row().label_conditions(group);
  }
  int real_label_condition_size(int group) const {
    return is_online() ? SizeOf(ItemAt(conditions(), group)) : row().label_condition_size(group);
  }
  const ConditionEntry& real_label_condition(int group, int entry) const {
    return is_online() ? EntryAt(conditions(), group, entry) : row().label_condition(group, entry);
  }
  int real_strategies_size() const { return real().strategies_size(); }
  int real_strategy_cls_id(int index) const {
    return is_online() ? ItemAt(real().strategy_ids(), index) : row().strategy_cls_id(index);
  }
  int real_strategy_index(int strategy_cls_id) const { return real().strategy_index(strategy_cls_id); }
  // -1 when the list of indexes is too short.
  int real_solution_index(int index) const {
    return is_online() ? ItemAtOr(real().solution_indexes(), index, real_strategies_size(), -1)
                       : row().solution_index(index);
  }

 private:
  static bool CheckConditions(const ConditionGroup& group);
};
