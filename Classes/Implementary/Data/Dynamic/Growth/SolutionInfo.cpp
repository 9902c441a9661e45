#include "Classes/Implementary/Data/Dynamic/Growth/SolutionInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Growth/ConditionInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

SolutionInfo* SolutionInfo::Create(int solution_id) { return CreateInfo<SolutionInfo>(solution_id); }

bool SolutionInfo::Init(int solution_id) {
  return SetRow(GrowthSolutionTbl::SharedGrowthSolutionTbl().GetUsedGrowthSolution(solution_id),
                "growth_solution_ is null !");
}

bool SolutionInfo::SolutionConditionFulfil() const {
  const auto entry_holds = [](const ConditionEntry& entry) {
    const ConditionInfo* condition = JudgedCondition(entry);
    return condition && (condition->JustRight() || CheckSubCondition(entry));
  };
  return std::ranges::any_of(conditions(), [&](const ConditionGroup& group) {
    return !group.empty() && std::ranges::all_of(group, entry_holds);
  });
}
