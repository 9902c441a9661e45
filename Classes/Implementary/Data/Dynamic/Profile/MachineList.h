#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"

class LevelInfo;
enum class EMachineSubType : int;
enum class EShopItemId : int;
enum class EResId : int;

// Every machine, with the levels that the player bought. A machine with a single level is not upgradable.
class MachineList : public KitchenItemList<MachineInfo> {
 public:
  MachineList();

  bool Initialize();
  void ReadMachineInfo() { ReadLevels(); }
  void SaveMachineInfo() const { SaveLevels(); }

  MachineInfo* machine_info(int id) const { return items_.Find(id); }
  MachineInfo* machine_info_for_index(int index) const { return items_.At(index); }
  // Each Get... that takes a list appends to it.
  void GetChapterMachines(int chapter_id, std::vector<MachineInfo*>& out, bool upgradable_only) const;
  int GetChapterMachinesSize(int chapter_id, bool upgradable_only) const;
  MachineInfo* GetMachine(int chapter_id, int index, bool upgradable_only) const;
  int GetMachineChanpterIndex(int chapter_id, int id) const;
  MachineInfo* GetCanLevelUpMachine(int chapter_id) const;
  // `type` names a family: match, product, process, vector or transfer.
  MachineInfo* GetCanLevelUpTypeMachine(int chapter_id, EMachineSubType type) const;
  // The shop item ids from `first_level` up, without zeros.
  void GetChapterItems(int chapter_id, std::vector<EShopItemId>& out, int first_level) const;
  // One id a machine that the level has, a 0 included.
  void GetChapterLoadResIds(int chapter_id, int level_id, std::vector<EResId>& out) const;
  int ForceFulfilLevelProgressMachinesGrade(const LevelInfo* level) { return ForceFulfil(level); }
};
