/*
 * Builds, owns and searches the food slots of a kitchen, and runs the timed and helper passes over
 * them. InitGameMakingFoods appends the slots machine by machine, and the other methods work on
 * that one list. Slots are found by machine and position, by place in the list, or by a condition
 * such as ready or scorched. Building does not empty the list first, so ClearGameMakingFoods has
 * to run before another kitchen is built, or the slots of both would stay.
 */
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProcessMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/ProductMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/TransferMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/VectorMakingFood.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace kitchen;

namespace {

// The tests run in order and the first kind that fits wins. Null tells the caller that no kind
// fits.
GameMakingFood* CreateSlot(const StaticMachine& machine, int index) {
  if (machine.is_match_machine()) return MatchMakingFood::Create(machine.cls_id(), index);
  if (machine.is_product_machine()) return ProductMakingFood::Create(machine.cls_id(), index);
  if (machine.is_process_machine()) return ProcessMakingFood::Create(machine.cls_id(), index);
  if (machine.is_vector_machine()) return VectorMakingFood::Create(machine.cls_id(), index);
  if (machine.is_transfer_machine()) return TransferMakingFood::Create(machine.cls_id(), index);
  return nullptr;
}

// A slot of another kind gives null from process_making_food, so that is tested before the state
// is read.
bool IsScorched(GameMakingFood& slot) {
  return slot.process_making_food() && slot.process_making_food()->is_state_faild();
}

// The machine that a dish leaves from when it is served, by the ingredient at its bottom.
int FindServingMachineId(const MainFoodInfo& dish) {
  for (const BaseFoodInfo* food : dish.GetBaseFoods()) {
    // Cooking with the plate is tested first: an ingredient that also counts as a vector is traced
    // to its cooker, not to its plate machine. One that fits none of the three tests is passed
    // over for the next.
    const StaticBaseFood& row = food->static_basefood();
    if (row.is_vector_process()) return food->GetFoodProcessMachineID();
    if (row.is_vector()) return food->GetFoodMatchMachineID();
    if (row.is_finished()) return food->GetFoodProductMachineID();
  }
  return 0;
}

}  // namespace

// The result is true even if a machine was skipped, so it does not prove that each machine has
// slots.
bool MakingFoodCollection::InitGameMakingFoods(int chapter_id) {
  std::vector<MachineInfo*> machines;
  User().GetMachineList().GetChapterMachines(chapter_id, machines, false);
  for (const MachineInfo* machine : machines) {
    // The index starts at 0 again for each machine. Machines with 3 and 2 slots fill places 0 to 2
    // and 3 to 4 of the list, so place 3 is index 0 of the second.
    for (int index = 0; index < machine->GetMaxLevelMakingMaxNum(); ++index) {
      GameMakingFood* slot = CreateSlot(machine->static_machine(), index);
      // A machine of no known kind is reported once and gets no slot.
      if (!Verify(slot, "InitGameMakingFoods")) break;
      slots_.emplace_back(slot);
    }
  }
  return true;
}

// Clear needs the slots still in the list, so the references are dropped last.
void MakingFoodCollection::ClearGameMakingFoods() {
  ForEachItem(slots_, &GameMakingFood::Clear);
  slots_.clear();
}

int MakingFoodCollection::ResetGameMakingFoods() { return ForEachItem(slots_, &GameMakingFood::Reset); }

bool MakingFoodCollection::MakingTick(float dt) {
  // The loop walks the list itself, so a Tick must not add or remove slots.
  for (GameMakingFood* slot : slots_) slot->Tick(dt);
  return true;
}

GameMakingFood* MakingFoodCollection::game_makingfood(int machine_id, int index) const {
  return FindItem(slots_, [&](const GameMakingFood& slot) {
    return slot.machine_id() == machine_id && slot.machine_food_index() == index;
  });
}

// Counts through the whole list, unlike the index in game_makingfood, which counts within one
// machine.
GameMakingFood* MakingFoodCollection::game_makingfood_for_index(int index) const {
  return EntryAt(slots_, index, "game_makingfood_for_index");
}

void MakingFoodCollection::GetGameMakingFoods(std::vector<GameMakingFood*>& slots) const {
  slots.assign(slots_.begin(), slots_.end());
}

void MakingFoodCollection::GetProductMakingFoods(std::vector<GameMakingFood*>& slots) const {
  AppendItems(slots_, slots, &GameMakingFood::IsProduct);
}

// The index counts ready slots only. With places 1 and 3 ready, index 1 gives place 3 and index 2
// gives null; the numbering shifts as food is served.
GameMakingFood* MakingFoodCollection::GetProductMakingFood(int index) const {
  std::vector<GameMakingFood*> ready;
  GetProductMakingFoods(ready);
  return index >= 0 && index < SizeOf(ready) ? ready[index] : nullptr;
}

ProcessMakingFood* MakingFoodCollection::GetScorchedMakingFood() const {
  // The cast holds because IsScorched accepts process slots only.
  return static_cast<ProcessMakingFood*>(FindItem(slots_, IsScorched));
}

// Each DropFood has to end the scorched state, or the search would find the same slot again and
// the loop would not finish. The result is the number of slots, not of foods dropped.
int MakingFoodCollection::DropAllScorchedMakingFood() {
  while (ProcessMakingFood* scorched = GetScorchedMakingFood()) scorched->DropFood();
  return SizeOf(slots_);
}

GameMakingFood* MakingFoodCollection::GetMainFoodFromInfo(MainFoodInfo* food, int index) const {
  return Verify(food, "GetMainFoodFromInfo") ? game_makingfood(FindServingMachineId(*food), index) : nullptr;
}

bool MakingFoodCollection::CheckHelperSubmit() {
  return IsNormalPlaying() && AnyActs(slots_, &GameMakingFood::CheckHelperSubmit);
}

// This pass asks the cooking slots to hand food on, while CheckHelperProcess asks the plates to
// send theirs to be cooked.
bool MakingFoodCollection::CheckHelperMatch() {
  return IsNormalPlaying() && AnyActs(slots_, [](GameMakingFood& slot) {
           return slot.process_making_food() && slot.process_making_food()->CheckHelperMatch();
         });
}

bool MakingFoodCollection::CheckHelperProcess() {
  return IsNormalPlaying() && AnyActs(slots_, [](GameMakingFood& slot) {
           return slot.match_making_food() && slot.match_making_food()->CheckHelperProcess();
         });
}
