/*
 * Fills strategy rows from table rows, remote rows or saved entries, and passes the used flag on
 * to the solutions they list. Read sets the identity and leaves the rest to ReadSettings, which
 * also serves remote rows. ReadEntry and ToEntry share one field order, two lists and then ten
 * numbers, so a change to one needs the same change in the other.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthStrategyTbl.h"

#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"

void GrowthStrategy::Read(RowReader& row) {
  set_strategy_id(row.Enum<EGrowthStrategyId>("StrategyID"));
  set_name(row.Text("Name"));
  ReadSettings(row);
}

void GrowthStrategy::ReadSettings(RowReader& row) {
  // Ids and weights pair up by index and both lists grow, so a row should bring as many weights as
  // ids. With ids 1 and 2 but the single weight 10, adding id 3 with weight 5 would give the 5 to
  // id 2.
  Append(solutions_ids_, row.List<int>("SolutionsIds"));
  Append(solutions_weights_, row.List<int>("SolutionsWeights"));
  set_is_open(row.Bool("IsOpen"));
  set_life_count(row.Int("LifeCount"));
  set_life_protected(row.Bool("LifeProtected"));
  set_loop_count(row.Int("LoopCount"));
  set_active_type(row.Enum<EGrowthStrategyActiveType>("ActiveType"));
  set_active_data(row.Int("ActiveData"));
  set_trigger_type(row.Enum<EGrowthStrategyTriggerType>("TriggerType"));
  set_trigger_data(row.Int("TriggerData"));
  set_interval_type(row.Enum<EGrowthStrategyIntervalType>("IntervalType"));
  set_interval_data(row.Int("IntervalData"));
}

void GrowthStrategy::SetGroupFlag() {
  MarkUsed();
  for (const int id : solutions_ids_) {
    // These are row ids, not solution ids, and one without a row is skipped. The solutions must be
    // loaded before this runs, or they miss the flag.
    if (GrowthSolution* solution = GrowthSolutionTbl::SharedGrowthSolutionTbl().growth_solution_modify(id))
      solution->SetGroupFlag();
  }
}

// In a saved entry, "open" is a stored boolean but "life protected" is 1 for true.
void GrowthStrategy::ReadEntry(const std::vector<std::string>& fields) {
  const auto has = [&](size_t index) { return index < fields.size(); };
  const auto number = [&](size_t index, int kept) { return has(index) ? Utils::toIntFromString(fields[index]) : kept; };
  if (has(0)) Utils::SplitStringToInt(fields[0], solutions_ids_);
  if (has(1)) Utils::SplitStringToInt(fields[1], solutions_weights_);
  // Tested first, since `number` would turn an absent field into 0 instead of keeping the present
  // flag.
  if (has(2)) set_is_open(Utils::toBoolFromInt(number(2, 0)));
  set_life_count(number(3, life_count_));
  if (has(4)) set_life_protected(number(4, 0) != 0);
  set_loop_count(number(5, loop_count_));
  set_active_type(EGrowthStrategyUnit{number(6, ToInt(active_type_))});
  set_active_data(number(7, active_data_));
  set_trigger_type(EGrowthStrategyUnit{number(8, ToInt(trigger_type_))});
  set_trigger_data(number(9, trigger_data_));
  set_interval_type(EGrowthStrategyUnit{number(10, ToInt(interval_type_))});
  set_interval_data(number(11, interval_data_));
}

std::vector<std::string> GrowthStrategy::ToEntry() const {
  std::vector<std::string> fields{Utils::ToStringFromIntArray(solutions_ids_),
                                  Utils::ToStringFromIntArray(solutions_weights_)};
  for (const int number :
       {Utils::toIntFromBool(is_open_), life_count_, life_protected_ ? 1 : 0, loop_count_, ToInt(active_type_),
        active_data_, ToInt(trigger_type_), trigger_data_, ToInt(interval_type_), interval_data_}) {
    fields.push_back(Utils::toStringFromInt(number));
  }
  return fields;
}

GrowthStrategyTbl& GrowthStrategyTbl::SharedGrowthStrategyTbl() {
  static GrowthStrategyTbl table;
  return table;
}

const GrowthStrategy* GrowthStrategyTbl::GetUsedGrowthStrategy(EGrowthStrategyId id) const {
  // If matches A, B and C are visited in that order, A and C being used, this answers C; with only
  // A used, or none, it answers A.
  return FindUsedVariant(rows(), [id](const GrowthStrategy& row) { return row.strategy_id() == id; });
}
