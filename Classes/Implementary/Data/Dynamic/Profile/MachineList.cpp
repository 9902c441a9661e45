/*
 * Fills the machine list from the static table, restores the bought levels and answers chapter
 * questions about machines. Lists, counts and indexes follow the chapter being played, while the
 * searches for a possible upgrade use the main chapter. Initialize has to run before the queries,
 * since it creates the items that they walk through.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"

#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Enums/EMachineSubType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

bool IsOfFamily(const StaticMachine& machine, EMachineSubType family) {
  switch (family) {
    case EMachineSubType::kMatch:
      return machine.is_match_machine();
    case EMachineSubType::kProduct:
      return machine.is_product_machine();
    case EMachineSubType::kProcess:
      return machine.is_process_machine();
    case EMachineSubType::kVector:
      return machine.is_vector_machine();
    case EMachineSubType::kTransfer:
      return machine.is_transfer_machine();
    default:
      return false;
  }
}

}  // namespace

MachineList::MachineList() : KitchenItemList(ERecordId::kMachines) {}

bool MachineList::Initialize() {
  items_.Fill(StaticMachineTbl::SharedStaticMachineTbl().static_machine_tbl(), "Initialize...MachineInfo is null !");
  // Stored levels are applied to existing items, so the list has to be filled before this read.
  ReadMachineInfo();
  // Chapter 0 covers every machine, and false lets the chapter panel's mark be set as well as the
  // game's.
  CheckNew(0, false);
  engine::Log("----c++-----MachineList::Initialize");
  return true;
}

void MachineList::GetChapterMachines(int chapter_id, std::vector<MachineInfo*>& out, bool upgradable_only) const {
  std::ranges::copy_if(OfChapter(chapter_id), std::back_inserter(out), [upgradable_only](const MachineInfo* machine) {
    return !upgradable_only || machine->static_machine().need_levelup();
  });
}

int MachineList::GetChapterMachinesSize(int chapter_id, bool upgradable_only) const {
  std::vector<MachineInfo*> machines;
  // GetMachine builds its list the same way, so indexes from 0 up to this size minus 1 fit it when
  // the same flag is passed.
  GetChapterMachines(chapter_id, machines, upgradable_only);
  return SizeOf(machines);
}
MachineInfo* MachineList::GetMachine(int chapter_id, int index, bool upgradable_only) const {
  std::vector<MachineInfo*> machines;
  GetChapterMachines(chapter_id, machines, upgradable_only);
  return AtOrNull(machines, index);
}
int MachineList::GetMachineChanpterIndex(int chapter_id, int id) const {
  // The position counts all machines of the chapter, so it matches GetMachine only with
  // `upgradable_only` false.
  return Utils::GetVectorElementIndex(OfChapter(chapter_id), machine_info(id));
}
MachineInfo* MachineList::GetCanLevelUpMachine(int chapter_id) const {
  return FindFirst(OfMainChapter(chapter_id), &MachineInfo::CanLevelUp);
}

MachineInfo* MachineList::GetCanLevelUpTypeMachine(int chapter_id, EMachineSubType type) const {
  return FindFirst(OfMainChapter(chapter_id), [type](const MachineInfo* machine) {
    // The family is tested first, so CanLevelUp is asked only of machines of the wanted kind.
    return IsOfFamily(machine->static_machine(), type) && machine->CanLevelUp();
  });
}

void MachineList::GetChapterItems(int chapter_id, std::vector<EShopItemId>& out, int first_level) const {
  // ShopItemIdsFrom keeps the kNone entries of levels without a shop item; they are dropped here.
  std::ranges::remove_copy(ShopItemIdsFrom(chapter_id, first_level), std::back_inserter(out), EShopItemId::kNone);
}

void MachineList::GetChapterLoadResIds(int chapter_id, int level_id, std::vector<EResId>& out) const {
  for (const MachineInfo* machine : OfChapter(chapter_id)) {
    // Uses the picture of the level in force, a party level included. Ids are not merged, so two
    // machines with the same picture add it twice.
    if (machine->CheckCondition(level_id)) out.push_back(machine->static_machine().res_id(machine->cur_level_index()));
  }
}
