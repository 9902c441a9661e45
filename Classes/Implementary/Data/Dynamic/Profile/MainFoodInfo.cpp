/*
 * Treats a dish as the sum of its ingredients: its income, difficulty, unlock state and tutorial
 * state all come from walking GetBaseFoods. Making time and capacity come from a single machine,
 * the one behind the first processed or finished ingredient. Methods that take `owned` work out
 * levels from that list of shop item ids instead of the player's bought levels, so they can price
 * a supposed set of upgrades. The code changes only the cached income and the tutorial marks once
 * Init has found the row.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenRules.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EBaseFoodSubType.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// The work that an ingredient of each kind adds to a dish.
int EffortOf(const BaseFoodInfo* food) {
  switch (food->static_basefood().sub_type()) {
    case EBaseFoodSubType::kFinished:
    case EBaseFoodSubType::kFinishedAuxiliary:
      return 1;
    case EBaseFoodSubType::kJustVector:
    case EBaseFoodSubType::kProcessAuxiliary:
      return 2;
    case EBaseFoodSubType::kAuxiliary:
      return 3;
    case EBaseFoodSubType::kJustProcess:
      return 4;
    case EBaseFoodSubType::kProcessVector:
      return 6;
    case EBaseFoodSubType::kVectorProcess:
      return 7;
    default:
      return 0;
  }
}

bool IsVector(const BaseFoodInfo* food) { return food->static_basefood().is_vector(); }
bool IsFinished(const BaseFoodInfo* food) { return food->static_basefood().is_finished(); }
bool IsProcessed(const BaseFoodInfo* food) { return food->static_basefood().is_process(); }
// A topping that also needs processing is excluded, so it does not count as one that can be
// introduced without a walk-through.
bool IsPlainTopping(const BaseFoodInfo* food) { return food->static_basefood().is_auxiliary() && !IsProcessed(food); }

// The highest level whose shop item is among `owned`, scanned from the top; 1 when there is none.
int ImpliedLevel(const StaticKitchenItem& item, const std::vector<EShopItemId>& owned) {
  int level = item.level_size();
  while (level > 0 && !Utils::ExistVectorElement(owned, item.shop_item_id(level - 1))) --level;
  // Without a match the loop ends at 0, which is raised to 1 because levels start there and the
  // making time lookup subtracts one.
  return std::max(level, 1);
}

}  // namespace

MainFoodInfo* MainFoodInfo::Create(int id) { return CreateInfo<MainFoodInfo>(id); }

bool MainFoodInfo::Init(int id) {
  static_mainfood_ = StaticMainFoodTbl::SharedStaticMainFoodTbl().static_main_food(id);
  return engine::Verify(static_mainfood_, "static_mainfood_ is null !");
}

int MainFoodInfo::cls_id() const { return static_mainfood_->cls_id(); }
int MainFoodInfo::GetChapterID() const { return PlayedChapterOf(*static_mainfood_); }
std::string MainFoodInfo::GetSubTypeName() const { return GameText(static_mainfood_->name_id()); }

std::vector<BaseFoodInfo*> MainFoodInfo::GetBaseFoods() const {
  return LookUpAll(static_mainfood_->base_food_ids(),
                   [](int id) { return User().GetBaseFoodList().basefood_info(id); });
}

std::vector<BaseFoodInfo*> MainFoodInfo::GetBaseFoodsUnlockedBy(int level_id) const {
  // The match is exact: ingredients unlocked earlier are left out, and level 0 selects those that
  // no level unlocks.
  return Filter(GetBaseFoods(),
                [level_id](const BaseFoodInfo* food) { return food->GetConditionLevelID() == level_id; });
}

bool MainFoodInfo::ExistBaseFood(int id) const {
  return Utils::existVectorElement(static_mainfood_->base_food_ids(), id);
}

bool MainFoodInfo::ExistBaseFoods(const std::vector<int>& ids) const {
  // Asks only whether the dish contains all of `ids`, extra ingredients allowed; an empty list
  // gives true.
  return std::ranges::all_of(ids, [this](int id) { return ExistBaseFood(id); });
}

bool MainFoodInfo::CheckBaseFoods(const std::vector<int>& ids) const {
  const std::vector<BaseFoodInfo*> foods = GetBaseFoods();
  // Equal sizes plus every ingredient found means the same set in any order: 1, 2 matches 2, 1 but
  // not 1, 2, 3. This relies on neither list repeating an id.
  return foods.size() == ids.size() && std::ranges::all_of(foods, [&](const BaseFoodInfo* food) {
           return Utils::existVectorElement(ids, food->cls_id());
         });
}

bool MainFoodInfo::IsIncludeFood(const MainFoodInfo& other) const {
  return std::ranges::all_of(other.GetBaseFoods(),
                             [this](const BaseFoodInfo* food) { return ExistBaseFood(food->cls_id()); });
}

bool MainFoodInfo::IsBaseFoodsGradeMax() const {
  return std::ranges::all_of(GetBaseFoods(), &BaseFoodInfo::IsLevelMax);
}
BaseFoodInfo* MainFoodInfo::GetVectorBaseFood() const { return FindFirst(GetBaseFoods(), IsVector); }
BaseFoodInfo* MainFoodInfo::GetProductBaseFood() const { return FindFirst(GetBaseFoods(), IsFinished); }

bool MainFoodInfo::IsConditionMainFood(int level_id, int progress_level_id) const {
  return !std::ranges::all_of(
      GetBaseFoods(), [&](const BaseFoodInfo* food) { return food->CheckCondition(level_id, progress_level_id); });
}

MainFoodInfo* MainFoodInfo::GetConditionMainFood(int level_id, int progress_level_id) {
  std::vector<MainFoodInfo*> chain = {this};
  // Follows replace_id from dish to dish until one has all its ingredients unlocked. If A leads to
  // B and B is unlocked, B is the answer.
  while (chain.back()->IsConditionMainFood(level_id, progress_level_id)) {
    MainFoodInfo* simpler = User().GetMainFoodList().mainfood_info(chain.back()->static_mainfood_->replace_id());
    // The chain remembers the dishes visited, so replacements that point back at each other end
    // the loop. The last dish reached is then returned although it is still locked.
    if (!simpler || Utils::ExistVectorElement(chain, simpler)) break;
    chain.push_back(simpler);
  }
  return chain.back();
}

bool MainFoodInfo::CheckLevelNewFood(int level_id, bool untaught_only) const {
  return std::ranges::any_of(GetBaseFoodsUnlockedBy(level_id), [&](const BaseFoodInfo* food) {
    // With `untaught_only`, a fresh ingredient counts only while neither this dish nor the
    // ingredient itself has been taught.
    return !untaught_only || (!is_tutor_done_ && !food->is_pass_tutor());
  });
}

// A new topping on a known dish needs no walk-through.
bool MainFoodInfo::IsNeedForceTutor(int level_id) const {
  const std::vector<BaseFoodInfo*> fresh = GetBaseFoodsUnlockedBy(level_id);
  // A fresh vector or finished ingredient forces the tutorial even beside a plain topping. With no
  // fresh ingredient at all, none_of is true and so is the result.
  return std::ranges::any_of(fresh, IsVector) || std::ranges::any_of(fresh, IsFinished) ||
         std::ranges::none_of(fresh, IsPlainTopping);
}

int MainFoodInfo::CompleteTutor() {
  is_tutor_done_ = true;
  // The mark sits on the ingredient, so another dish that uses it no longer reports it as
  // untaught.
  for (BaseFoodInfo* food : GetBaseFoods()) food->set_is_pass_tutor(true);
  return static_mainfood_->base_food_ids_size();
}

int MainFoodInfo::GetTurnover() const { return SumOf(GetBaseFoods(), &BaseFoodInfo::GetCurAttrubution); }

int MainFoodInfo::GetIncomeForTarget(const std::vector<EShopItemId>& owned, int /*unused*/, bool force) {
  // The first result is kept, so a later call with a different `owned` gets the old sum unless
  // `force` is set.
  if (force || !HasIncome()) {
    income_ = SumOf(GetBaseFoods(), [&](const BaseFoodInfo* food) {
      return food->GetLvAttrubution(GetLevelForBaseFood(food->static_basefood(), owned));
    });
  }
  return income_;
}

// One kProcessVector ingredient and two kAuxiliary ones give 6 + 3 + 3 = 12.
float MainFoodInfo::GetDifficultyDegree() const { return static_cast<float>(SumOf(GetBaseFoods(), EffortOf)); }

MachineInfo* MainFoodInfo::GetMakingTimeMachine() const {
  const BaseFoodInfo* made =
      FindFirst(GetBaseFoods(), [](const BaseFoodInfo* food) { return IsProcessed(food) || IsFinished(food); });
  if (!made) return nullptr;
  // Being finished is tested first, so an ingredient that is both finished and processed leads to
  // the machine that produces it.
  return User().GetMachineList().machine_info(IsFinished(made) ? made->GetFoodProductMachineID()
                                                               : made->GetFoodProcessMachineID());
}

float MainFoodInfo::GetMakingTime(int machine_level) const {
  const MachineInfo* machine = GetMakingTimeMachine();
  return machine ? machine->GetLevelMakingTime(machine_level) : 0;
}

int MainFoodInfo::GetMakingNum(int machine_level) const {
  const MachineInfo* machine = GetMakingTimeMachine();
  return machine ? static_cast<int>(machine->GetLevelMakingMaxNum(machine_level)) : 0;
}

int MainFoodInfo::GetMakingMachineLevel(const std::vector<EShopItemId>& owned) const {
  const MachineInfo* machine = GetMakingTimeMachine();
  // 0 is returned only when there is no machine, since an implied level is at least 1.
  return machine ? GetLevelForMachine(machine->static_machine(), owned) : 0;
}

float MainFoodInfo::GetSpeedForTarget(const std::vector<EShopItemId>& owned) const {
  // Without a machine the time and the number are both 0, so this return avoids dividing 0 by 0.
  if (!GetMakingTimeMachine()) return 0;
  // A making time of 0 is an endless speed, and no number at all (NaN) when the machine also makes 0 at that level.
  const int level = GetMakingMachineLevel(owned);
  // Making 2 at a time in a making time of 4 gives a speed of 0.5.
  return static_cast<float>(GetMakingNum(level)) / GetMakingTime(level);
}

int MainFoodInfo::GetLevelForBaseFood(const StaticBaseFood& food, const std::vector<EShopItemId>& owned) {
  return ImpliedLevel(food, owned);
}
int MainFoodInfo::GetLevelForMachine(const StaticMachine& machine, const std::vector<EShopItemId>& owned) {
  return ImpliedLevel(machine, owned);
}

int MainFoodInfo::GetLevelForTarget(EGameObjectType type, int object_id, const std::vector<EShopItemId>& owned) {
  for (const EShopItemId id : owned) {
    const StaticShopItem* item = StaticShopTbl::SharedStaticShopTbl().static_shop_item(id);
    // obj_index counts from 0, so an index of 2 means level 3. The first match in the order of
    // `owned` wins, whether or not a higher level follows, unlike ImpliedLevel, which searches
    // from the top.
    if (item && item->obj_type() == type && item->obj_id() == object_id) return item->obj_index() + 1;
  }
  return 1;
}
