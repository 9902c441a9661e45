/*
 * Joins a machine's static row with the level in force to tell how fast it works, how much it
 * makes, how it looks and which foods it handles. Init has to succeed first, because the other
 * methods dereference the row without a check. The row's food_ids are read as ingredient ids for
 * process and transfer machines and as dish ids elsewhere, so the kind of machine is tested before
 * the ids are looked up. Dishes asked for with a level go through StandIn, which swaps a locked
 * dish for a simpler one.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EMachineAniIndex.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

BaseFoodInfo* Ingredient(int id) { return User().GetBaseFoodList().basefood_info(id); }
MainFoodInfo* Dish(int id) { return User().GetMainFoodList().mainfood_info(id); }
// The 0 stands for the player's real frontier, so the swap follows actual progress.
MainFoodInfo* StandIn(MainFoodInfo* dish, int level_id) {
  return dish ? dish->GetConditionMainFood(level_id, 0) : nullptr;
}

}  // namespace

MachineInfo* MachineInfo::Create(int id) { return CreateInfo<MachineInfo>(id); }

bool MachineInfo::Init(int id) {
  static_machine_ = StaticMachineTbl::SharedStaticMachineTbl().static_machine(id);
  if (!engine::Verify(static_machine_, "static_machine_ is null !")) return false;
  // Comes after the row is set, because static_item() dereferences it.
  Reset();
  return true;
}

const StaticKitchenItem& MachineInfo::static_item() const { return *static_machine_; }
void MachineInfo::SaveLevels() const { User().GetMachineList().SaveMachineInfo(); }
KitchenItemInfo::SpendCodes MachineInfo::spend_codes() const {
  return {.coins = coin_sink::kMachine, .gems = gem_sink::kMachine};
}

const StaticRes* MachineInfo::GetCurRes() const { return PictureOf(static_machine_->res_id(cur_level_index())); }
// The animation lookups take the level itself, counted from 1, while the picture lookup takes an
// index: at level 2 they get 2 and 1.
EAniId MachineInfo::GetAniID(EMachineAniIndex index) const { return static_machine_->ani_id(GetCurLv(), index); }
EAniId MachineInfo::GetOneAniID() const { return static_machine_->ani_init_id(GetCurLv()); }

// Levels count from 1 and the row's entries from 0, so level 3 reads entry 2. The level is not
// checked here; callers keep it between 1 and level_max().
float MachineInfo::GetLevelMakingTime(int level) const {
  return static_cast<float>(static_machine_->making_time(level - 1));
}
int MachineInfo::MakingMaxNum(int level) const { return static_machine_->making_max_num(level - 1); }
std::string MachineInfo::GetCurMakingTimeStr() const {
  return std::to_string(static_machine_->making_time(cur_level_index()));
}

std::string MachineInfo::GetNextMakingTimeStr() const {
  // At level 2 the next index is 2, which is the entry of level 3. At the top level it is -1, so
  // that case has to be caught first.
  return IsLevelMax() ? GetCurMakingTimeStr() : std::to_string(static_machine_->making_time(next_level_index()));
}

std::string MachineInfo::GetNextMakingMaxNumStr() const {
  return IsLevelMax() ? GetCurMakingMaxNumStr() : std::to_string(GetNextMakingMaxNum());
}

bool MachineInfo::AssemblesDishes() const {
  return static_machine_->is_match_machine() || static_machine_->is_vector_machine();
}
bool MachineInfo::MakesDishes() const { return AssemblesDishes() || static_machine_->is_product_machine(); }
int MachineInfo::GetFirstFoodId() const { return ItemOrNone(static_machine_->food_ids(), 0); }
std::vector<MainFoodInfo*> MachineInfo::GetDishes() const { return LookUpAll(static_machine_->food_ids(), Dish); }

BaseFoodInfo* MachineInfo::GetBaseFoodInfo() const {
  // A process machine lists the ingredient itself; for other machines the answer is the first
  // ingredient of the first listed dish.
  if (static_machine_->is_process_machine()) return Ingredient(GetFirstFoodId());
  const MainFoodInfo* dish = Dish(GetFirstFoodId());
  return dish ? Ingredient(ItemOrNone(dish->static_mainfood().base_food_ids(), 0)) : nullptr;
}

BaseFoodInfo* MachineInfo::GetVectorBaseFoodInfo() const {
  const MainFoodInfo* dish = AtOrNull(GetDishes(), 0);
  if (!dish) return nullptr;
  // A match machine answers with the dish's vector ingredient, a product match machine with its
  // finished one, and other kinds with null.
  if (static_machine_->is_match_machine()) return dish->GetVectorBaseFood();
  return static_machine_->is_product_match_machine() ? dish->GetProductBaseFood() : nullptr;
}

BaseFoodInfo* MachineInfo::GetTransferBaseFoodInfo() const {
  if (!static_machine_->is_transfer_machine()) return nullptr;
  return FindFirst(LookUpAll(static_machine_->food_ids(), Ingredient),
                   [](const BaseFoodInfo* food) { return food->static_basefood().is_process_auxiliary(); });
}

int MachineInfo::GetBaseFoodsSize() const {
  // An empty list is a valid 0 and returns early, so the check below fires only for a listed id
  // that has no dish.
  if (static_machine_->food_ids().empty()) return 0;
  const MainFoodInfo* dish = Dish(GetFirstFoodId());
  return engine::Verify(dish) ? dish->static_mainfood().base_food_ids_size() : 0;
}

int MachineInfo::GetBaseFoodsMinSize() const {
  const std::vector<MainFoodInfo*> dishes = GetDishes();
  engine::Verify(dishes.size() == static_machine_->food_ids().size());
  // std::ranges::min needs at least one element, hence the test for empty. Dishes of 4, 2 and 3
  // ingredients give 2.
  return dishes.empty() ? 0 : std::ranges::min(dishes, {}, &MainFoodInfo::GetBaseFoodsNum)->GetBaseFoodsNum();
}

MainFoodInfo* MachineInfo::GetProductMainFoodInfo(int level_id) const {
  return static_machine_->is_product_machine() ? StandIn(Dish(GetFirstFoodId()), level_id) : nullptr;
}

// Drawn from the C library's generator, as the level generator's own chances are.
MainFoodInfo* MachineInfo::GetRandomMainFoodInfo(int level_id) const {
  const std::vector<int>& ids = static_machine_->food_ids();
  // The test for an empty list also protects the remainder below from a division by zero.
  if (!MakesDishes() || ids.empty()) return nullptr;
  // With three ids, a draw of 10 picks index 1, because 10 % 3 is 1.
  return StandIn(Dish(ids[static_cast<size_t>(std::rand()) % ids.size()]), level_id);
}

void MachineInfo::GetMatchMainFoodInfo(std::vector<MainFoodInfo*>& out, int level_id) const {
  if (!AssemblesDishes()) return;
  // Level 0 has to bypass StandIn, which would still test the dish against the player's frontier
  // and could swap it.
  std::ranges::copy(
      LookUpAll(GetDishes(), [level_id](MainFoodInfo* dish) { return level_id == 0 ? dish : StandIn(dish, level_id); }),
      std::back_inserter(out));
}

bool MachineInfo::IsMainFoodFrom(const MainFoodInfo& dish) const {
  // MakesDishes comes first because a process machine's food_ids hold ingredient ids, and one of
  // those could equal a dish id by number.
  return MakesDishes() && Utils::existVectorElement(static_machine_->food_ids(), dish.cls_id());
}
