/*
 * Builds the appliances of one chapter's kitchen from the player's records and passes kitchen-wide
 * requests on to them. InitGameMachines fills the shared list that the ticks, pauses, helper steps
 * and look-ups walk, and ClearGameMachines empties it again. The look-ups hand out plain pointers,
 * while the list holds the references.
 */
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"

#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/GameBaseFood.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProcessMachine.h"
#include "Classes/Implementary/GameObject/Machine/ProductMachine.h"
#include "Classes/Implementary/GameObject/Machine/TransferMachine.h"
#include "Classes/Implementary/GameObject/Machine/VectorMachine.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Engine/Audio/EffectStarts.h"

using namespace kitchen;

namespace {

// The first test that passes decides, so a row that answers to two kinds becomes the earlier one;
// changing the order can change the class built. A row of none of these kinds gives null.
GameMachine* CreateMachine(MachineInfo* info) {
  const StaticMachine& row = info->static_machine();
  if (row.is_match_machine()) return MatchMachine::Create(info);
  if (row.is_product_machine()) return ProductMachine::Create(info);
  if (row.is_process_machine()) return ProcessMachine::Create(info);
  if (row.is_vector_machine()) return VectorMachine::Create(info);
  if (row.is_transfer_machine()) return TransferMachine::Create(info);
  return nullptr;
}

}  // namespace

// Appends to the list without emptying it, so ClearGameMachines has to run between two kitchens or
// the old machines stay beside the new ones.
bool MachineCollection::InitGameMachines(int chapter_id) {
  std::vector<MachineInfo*> infos;
  User().GetMachineList().GetChapterMachines(chapter_id, infos, false);
  for (MachineInfo* info : infos) {
    // A record without a machine class is skipped, so a position in machines_ need not equal the
    // position in infos.
    if (GameMachine* machine = CreateMachine(info)) machines_.emplace_back(machine);
  }
  return true;
}

// Reset goes first, so that clocks and effects are stopped before the machines are cleared; the
// references are dropped last, because both passes still walk the list.
void MachineCollection::ClearGameMachines() {
  ResetGameMachines();
  ForEachItem(machines_, &GameMachine::Clear);
  machines_.clear();
}

bool MachineCollection::MachineTick(float dt) {
  // The loop walks the vector itself, so nothing reached from a Tick may add or remove machines.
  for (GameMachine* machine : machines_) {
    // Each machine is at work on its own: two that start in one tick, or one that starts as the helper feeds another,
    // sound for themselves.
    const engine::EffectStarts::Subject for_the_machine(machine);
    machine->Tick(dt);
  }
  return true;
}

int MachineCollection::ResetGameMachines() { return ForEachItem(machines_, &GameMachine::Reset); }

int MachineCollection::CheckGameMachinesActive() { return ForEachItem(machines_, &GameMachine::CheckActive); }

int MachineCollection::PauseMachines() { return ForEachItem(machines_, &GameMachine::Pause); }

int MachineCollection::ResumeMachines() { return ForEachItem(machines_, &GameMachine::Resume); }

// The result counts machines, not successes: one that is locked and refuses is counted too.
int MachineCollection::AutoProduce() { return ForEachItem(machines_, &GameMachine::AutoProduce); }

// Lets the machines act first and the slots after them, and reports whether either did something.
bool MachineCollection::CheckHelperMatch() {
  if (!IsNormalPlaying()) return false;
  const bool machine_acted = AnyActs(machines_, [](GameMachine& machine) {
    // CreateMachine turns a row of this kind into a MatchMachine, which is why the pointer is used
    // without a null test.
    if (machine.static_machine().is_match_machine()) return machine.match_machine()->CheckHelperMatch();
    return machine.product_machine() && machine.product_machine()->CheckHelperMatch();
  });
  // The slots stand on the left of || so that they are asked even when a machine has already
  // acted.
  return Slots().CheckHelperMatch() || machine_acted;
}

bool MachineCollection::CheckHelperTransfer(GameBaseFood* food) {
  return IsNormalPlaying() && AnyActs(machines_, [&](GameMachine& machine) {
           return machine.transfer_machine() && machine.transfer_machine()->CheckHelperTransfer(food);
         });
}

GameMachine* MachineCollection::game_machine(int machine_id) const {
  return FindItem(machines_, [&](const GameMachine& machine) { return machine.cls_id() == machine_id; });
}

// The index is a position in the list, not a machine id.
GameMachine* MachineCollection::game_machine_for_index(int index) const {
  return EntryAt(machines_, index, "game_machine_for_index");
}

// Replaces what the caller's vector held, whereas the getters below append to it.
void MachineCollection::GetGameMachines(std::vector<GameMachine*>& machines) const {
  machines.assign(machines_.begin(), machines_.end());
}

void MachineCollection::GetChapterMainFoodMachines(std::vector<GameMachine*>& machines) const {
  AppendItems(machines_, machines, [](const GameMachine& machine) {
    return machine.static_machine().is_match_machine() || machine.static_machine().is_product_machine();
  });
}

// A tray answers to both match_machine and vector_machine, so without with_trays the second test
// leaves it out.
void MachineCollection::GetChapterMatchMachines(std::vector<GameMachine*>& machines, bool with_trays) const {
  AppendItems(machines_, machines, [&](GameMachine& machine) {
    return machine.match_machine() && (with_trays || !machine.vector_machine());
  });
}

void MachineCollection::GetChapterProcessMachines(std::vector<GameMachine*>& machines) const {
  AppendItems(machines_, machines, &GameMachine::process_machine);
}

void MachineCollection::GetChapterVectorMachines(std::vector<GameMachine*>& machines) const {
  AppendItems(machines_, machines, &GameMachine::vector_machine);
}

void MachineCollection::CheckNewMachines(std::vector<GameMachine*>& machines) const {
  AppendItems(machines_, machines, &GameMachine::IsDisplayNew);
}

// List order decides between several trays with room; null means that none takes the dish.
VectorMachine* MachineCollection::GetCurVectorMachine(MainFoodInfo* food) const {
  for (GameMachine* machine : machines_) {
    VectorMachine* tray = machine->vector_machine();
    if (tray && tray->CanVectorMainFood(food)) return tray;
  }
  return nullptr;
}
