/*
 * Tests a label's conditions and follows a place in its strategy list to the strategy and then the
 * solution, using the override's settings while one is in force.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/LabelInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

LabelInfo* LabelInfo::Create(int labelId) { return CreateInfo<LabelInfo>(labelId); }

bool LabelInfo::Init(int labelId) {
  return SetRow(GrowthLabelTbl::SharedGrowthLabelTbl().GetUsedGrowthLabel(EGrowthLabelID{labelId}),
                "growth_label_ is null !");
}

// One group that holds is enough, while a group needs all its entries. With no groups at all the
// label does not hold.
bool LabelInfo::LabelConditionFulfil() const { return std::ranges::any_of(conditions(), CheckConditions); }

bool LabelInfo::CheckConditions(const ConditionGroup& group) { return std::ranges::all_of(group, CheckSubCondition); }

StrategyInfo* LabelInfo::GetStrategyInfo(int index) const {
  const int cls_id = real_strategy_cls_id(index);
  // Id 0 stands for no strategy.
  return cls_id == 0 ? nullptr : User().GetGrowthStrategyList().strategy_for_cls_id(cls_id);
}

SolutionInfo* LabelInfo::GetSolution(int index) const {
  const StrategyInfo* strategy = GetStrategyInfo(index);
  return strategy ? strategy->GetSolutionInfo(GetSolutionIndex(index)) : nullptr;
}
