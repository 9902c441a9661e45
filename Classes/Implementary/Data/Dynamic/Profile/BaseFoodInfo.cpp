/*
 * Describes one ingredient of the player: what it pays at its levels, its picture and animation,
 * and the machines it passes through. Init binds it to its table row, on which the other methods
 * rely, and the shared level logic comes from KitchenItemInfo. The machine getters take one path:
 * RouteOf turns the ingredient's sub-type into positions, and MachineOf reads the id at the wanted
 * position of the row's list.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodResType.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Engine/Base/Log.h"

namespace {

constexpr int kNever = -1;

// Where the machine of each family stands in an ingredient's list of machines.
struct Route {
  int match = kNever;
  int process = kNever;
  int transfer = kNever;
  int product = kNever;
};

// Positions count from 0 in machine_ids, and their meaning shifts with the sub-type. With ids 7
// and 9, a kJustVector ingredient has its match machine at 7 and its process machine at 9, while a
// kJustProcess one has them the other way round. A family that is not named keeps kNever.
Route RouteOf(const StaticBaseFood& food) {
  switch (food.sub_type()) {
    case EBaseFoodSubType::kJustVector:
    case EBaseFoodSubType::kVectorProcess:
    case EBaseFoodSubType::kAuxiliary:
      return {.match = 0, .process = 1};
    case EBaseFoodSubType::kJustProcess:
    case EBaseFoodSubType::kProcessVector:
      return {.match = 1, .process = 0};
    case EBaseFoodSubType::kFinished:
      return {.product = 0};
    case EBaseFoodSubType::kFinishedAuxiliary:
      return {.match = 0};
    case EBaseFoodSubType::kProcessAuxiliary:
      return {.match = 2, .process = 0, .transfer = 1};
    default:
      return {};
  }
}

int MachineOf(const StaticBaseFood& food, int Route::*family) {
  // A family that the sub-type lacks asks for position -1, which no list has.
  return ItemOrNone(food.machine_ids(), RouteOf(food).*family);
}

}  // namespace

BaseFoodInfo* BaseFoodInfo::Create(int id) { return CreateInfo<BaseFoodInfo>(id); }

bool BaseFoodInfo::Init(int id) {
  static_basefood_ = StaticBaseFoodTbl::SharedStaticBaseFoodTbl().static_basefood(id);
  // static_item dereferences the row without a test, so an ingredient that has none must fail
  // here, and Create then gives null.
  if (!engine::Verify(static_basefood_, "static_basefood_ is null !")) return false;
  Reset();
  return true;
}

const StaticKitchenItem& BaseFoodInfo::static_item() const { return *static_basefood_; }
void BaseFoodInfo::SaveLevels() const { User().GetBaseFoodList().SaveBaseFoodInfo(); }
KitchenItemInfo::SpendCodes BaseFoodInfo::spend_codes() const {
  return {.coins = coin_sink::kIngredient, .gems = gem_sink::kIngredient};
}

LevelInfo* BaseFoodInfo::GetConditionLevel() const {
  return User().is_all_open() ? nullptr : KitchenItemInfo::GetConditionLevel();
}

int BaseFoodInfo::GetLvAttrubution(int level) const {
  // Levels count from 1 and economy entries from 0, so level 1 reads entry 0.
  const EconomyInfo* economy = GetEconomy(level - 1);
  return economy ? economy->GetPayout().coins : 0;
}

int BaseFoodInfo::GetNextAttrubution() const {
  if (IsLevelMax()) return 0;
  const EconomyInfo* economy = GetEconomy(next_level_index());
  engine::Verify(economy);
  return economy ? economy->GetPayout().coins : 0;
}

std::string BaseFoodInfo::GetNextAttributionStr() const {
  // At the top level GetNextAttrubution would give 0, so the current figure is shown instead.
  return std::to_string(cur_level() < level_max() ? GetNextAttrubution() : GetCurAttrubution());
}

const StaticRes* BaseFoodInfo::GetCurRes(EBaseFoodResType type) const {
  return PictureOf(static_basefood_->res_id(cur_level_index(), type));
}
EAniId BaseFoodInfo::GetCurMakingAniID() const { return static_basefood_->ani_id(GetCurLv()); }

int BaseFoodInfo::GetFoodMatchMachineID() const { return MachineOf(*static_basefood_, &Route::match); }
int BaseFoodInfo::GetFoodProcessMachineID() const { return MachineOf(*static_basefood_, &Route::process); }
int BaseFoodInfo::GetFoodTransferMachineID() const { return MachineOf(*static_basefood_, &Route::transfer); }
int BaseFoodInfo::GetFoodProductMachineID() const { return MachineOf(*static_basefood_, &Route::product); }

bool BaseFoodInfo::IsProcessFoodOnlyMatch() const {
  if (!static_basefood_->is_just_process()) return false;
  const MachineInfo* plate = User().GetMachineList().machine_info(GetFoodMatchMachineID());
  // With no match machine there is no dish to object, hence true. An empty list of dishes gives
  // true below for the same reason, while a single dish without this ingredient makes the answer
  // false.
  if (!plate) return true;
  std::vector<MainFoodInfo*> dishes;
  plate->GetMatchMainFoodInfo(dishes, 0);
  return std::ranges::all_of(dishes, [this](const MainFoodInfo* dish) { return dish->ExistBaseFood(cls_id()); });
}
