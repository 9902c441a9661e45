/*
 * Holds cooked toppings in slots that are free or filled. TransferBaseFood puts a food into the
 * first open slot that accepts it; CheckHelperTransfer does the whole move for automatic play,
 * from finding a cooked unit on the cook machine to clearing it there.
 */
#include "Classes/Implementary/GameObject/Machine/TransferMachine.h"

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"

using namespace kitchen;

TransferMachine* TransferMachine::Create(MachineInfo* info) { return CreateAs<TransferMachine>(info); }

int TransferMachine::GetFreeNum() const {
  return CountItems(open_slots<TransferMakingFood>(), &TransferMakingFood::IsFree);
}

int TransferMachine::GetFinishNum() const {
  return CountItems(open_slots<TransferMakingFood>(), &TransferMakingFood::is_state_fill);
}

TransferMakingFood* TransferMachine::GetFilMakingFood() const {
  return FindItem(open_slots<TransferMakingFood>(), &TransferMakingFood::is_state_fill);
}

TransferMakingFood* TransferMachine::TransferBaseFood(GameBaseFood* food) {
  // The search does the work: FillBaseFood is tried on one slot after another, and the first that
  // returns true has already taken the food.
  TransferMakingFood* filled =
      FindItem(open_slots<TransferMakingFood>(), [&](TransferMakingFood& place) { return place.FillBaseFood(food); });
  if (!filled) return nullptr;
  BouncePart(filled->machine_food_index());
  food->PlaySound();
  return filled;
}

bool TransferMachine::CheckHelperTransfer(GameBaseFood* food) {
  if (!IsAutoMatch() || !food || !food->static_basefood().is_process_auxiliary()) return false;
  auto* cooker = dynamic_cast<ProcessMachine*>(food->GetFoodProcessMachine());
  ProcessMakingFood* cooked = cooker ? cooker->GetMakingBaseFood(food->basefood_info()) : nullptr;
  // The rack takes the food before the cook machine gives it up, so a full rack returns below with
  // the cooked unit still in place.
  TransferMakingFood* place = cooked ? TransferBaseFood(food) : nullptr;
  if (!place) return false;
  cooked->SubmitMachineFood(cooker);
  place->EffectHelperProp();
  return true;
}
