/*
 * Fills the list with the conditions of the static table, which has to happen before a lookup by
 * id or index can find one.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/ConditionList.h"

#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"

void ConditionList::Initialize() {
  conditions_.Fill(GrowthConditionTbl::SharedGrowthConditionTbl().growth_conditions(), "growth_condition_ is null !");
  engine::Log("----c++-----Conditionist::Initialize");
}

ConditionInfo* ConditionList::condition_for_index(int index) const { return ItemAt(conditions_.all(), index); }
