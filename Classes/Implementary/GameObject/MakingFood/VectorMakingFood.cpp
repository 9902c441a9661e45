/*
 * Holds one whole dish and offers it to the orders. FillFood puts it in, draws it and lets the
 * helper check it; a tap through TouchFood and the helper through CheckHelperSubmit both end in
 * SubmitFood.
 */
#include "Classes/Implementary/GameObject/MakingFood/VectorMakingFood.h"

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"

using namespace kitchen;

VectorMakingFood* VectorMakingFood::Create(int machine_id, int index) {
  return CreateAs<VectorMakingFood>(machine_id, index);
}

bool VectorMakingFood::FillFood(MainFoodInfo* food) {
  if (!food || !is_state_empty()) return false;
  SetContent(*food);
  const MachineInfo* machine = GetMachineInfo();
  RefreshCurRes(*this, node(), cur_match_base_food_ids(), machine ? machine->GetBaseFoodsSize() : 0, true);
  CheckHelperSubmitSoon();
  return true;
}

bool VectorMakingFood::TouchFood() {
  return is_state_making() && CheckMainFood() != 0 && SubmitFood(CheckMainFood(), true);
}

// Only a refused tap reports the kSubmit condition; the helper passes false for `tapped`, so its
// failed tries report nothing here.
bool VectorMakingFood::SubmitFood(int main_food_id, bool tapped) {
  if (OfferToOrders(main_food_id)) return true;
  if (tapped) Level().CheckCondition(ELevelConditionType::kSubmit, node());
  return false;
}

bool VectorMakingFood::CheckHelperSubmit() {
  return CheckMainFood() != 0 && AutoServe([this] { return SubmitFood(CheckMainFood(), false); });
}
