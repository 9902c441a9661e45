/*
 * Stores a cooked dish in a free place of the tray, provided that the dish belongs to this machine
 * and an open place is empty.
 */
#include "Classes/Implementary/GameObject/Machine/VectorMachine.h"

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/MakingFood/VectorMakingFood.h"

using namespace kitchen;

VectorMachine* VectorMachine::Create(MachineInfo* info) { return CreateAs<VectorMachine>(info); }

int VectorMachine::GetFreeNum() const {
  return CountItems(open_slots<VectorMakingFood>(),
                    [](const VectorMakingFood& place) { return place.CheckMainFood() == 0; });
}

bool VectorMachine::CanVectorMainFood(MainFoodInfo* food) const {
  return food && GetFreeNum() > 0 && machine_info()->IsMainFoodFrom(*food);
}

bool VectorMachine::VectorMainFood(MainFoodInfo* food) {
  if (!CanVectorMainFood(food)) return false;
  // FillFood acts during the search: the first place that returns true now holds the dish, and its
  // part bounces. Null means that every open place refused.
  const VectorMakingFood* filled =
      FindItem(open_slots<VectorMakingFood>(), [&](VectorMakingFood& place) { return place.FillFood(food); });
  if (filled) BouncePart(filled->machine_food_index());
  return filled != nullptr;
}
