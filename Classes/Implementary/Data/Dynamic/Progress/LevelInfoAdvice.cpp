/*
 * Works out what would help the player with a grade: an upgrade to buy or a booster to use.
 * GetWishLevelupObj tries the upgrades that the level table expects, then a suitable booster, then
 * any upgrade the chapter still offers; GetWishProp goes straight to the booster. An empty entry
 * means that there is nothing to suggest, and each step falls through to the next on it. Nothing
 * here changes the level.
 */
#include <optional>
#include <source_location>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"

namespace {

using Grade = ELevelProgressType;

GameItemEntry Booster(EFunctionPropId id) { return {EGameObjectType::kFunctionProp, ToInt(id)}; }

// Names a kind only: any ingredient, or any machine, of the chapter.
GameItemEntry AnyUpgrade(const ChapterInfo& chapter, bool ingredient_first) {
  // When both kinds are needed, the flag decides. When one is needed, it is named whatever the
  // flag says, and when neither is, the entry is empty.
  const bool ingredient = chapter.NeedLevelUpBaseFood();
  const bool machine = chapter.NeedLevelUpMachine();
  if (ingredient && (ingredient_first || !machine)) return {EGameObjectType::kBaseFood, 0};
  return machine ? GameItemEntry(EGameObjectType::kMachine, 0) : GameItemEntry();
}

}  // namespace

GameItemEntry LevelInfo::GetOpenTarget(Grade grade, std::optional<EGameObjectType> kind,
                                       std::source_location where) const {
  // Targets are tried in table order, and the first open one wins even if a later one is cheaper.
  for (const EShopItemId id : static_level_->target_ids(grade)) {
    const ShopItemInfo* target = User().GetShopItemList().shopitem_info(id);
    // A missing shop item is reported at the caller's place and skipped, so one bad id does not
    // hide the targets after it.
    if (!engine::Verify(target, {}, where)) continue;
    for (const EGameObjectType type : {EGameObjectType::kBaseFood, EGameObjectType::kMachine}) {
      if (kind && *kind != type) continue;
      // The cast gives both branches a common type, since pointers to two different derived
      // classes do not convert to each other.
      const KitchenItemInfo* item = type == EGameObjectType::kMachine
                                        ? static_cast<const KitchenItemInfo*>(target->GetObjMachine())
                                        : target->GetObjBaseFood();
      // Open means that the item can still be upgraded and stands below the level the target asks
      // for.
      if (item && !item->IsLevelMax() && item->IsCurShopItemLess(*target)) {
        // The income field carries the price of the next upgrade here, not earnings. GetWishTarget
        // compares the two kinds by it.
        return GameItemEntry(type, item->cls_id()).set_income(item->GetNextCoinCost());
      }
    }
  }
  return {};
}

GameItemEntry LevelInfo::GetBaseFoodUnfulfilledTarget(Grade grade) const {
  // The location is taken here rather than inside GetOpenTarget, so that a report tells which of
  // the walks met the bad id.
  return GetOpenTarget(grade, EGameObjectType::kBaseFood, std::source_location::current());
}
GameItemEntry LevelInfo::GetMachineUnfulfilledTarget(Grade grade) const {
  return GetOpenTarget(grade, EGameObjectType::kMachine, std::source_location::current());
}

bool LevelInfo::IsFulfilAllTargets(Grade grade) const {
  return !GetOpenTarget(grade, std::nullopt, std::source_location::current()).IsObjNull();
}

// Better ingredients only help with coins; then the cheaper upgrade wins. An objective of no known kind asks for none.
GameItemEntry LevelInfo::GetWishTarget(Grade grade) const {
  if (!HasKnownObjective(grade)) return {};
  const GameItemEntry machine = GetMachineUnfulfilledTarget(grade);
  if (!IsObjectiveTurnoverType(grade)) return machine;
  const GameItemEntry food = GetBaseFoodUnfulfilledTarget(grade);
  if (food.IsObjNull()) return machine;
  // An ingredient at 200 beats a machine at 300; at equal prices the machine wins. With neither
  // open, the line above has already returned the empty machine entry.
  return machine.IsObjNull() || food.income() < machine.income() ? food : machine;
}

GameItemEntry LevelInfo::GetWishLevelupObj(Grade grade) const {
  // A level that is still closed or locked gets no advice.
  if (!IsLevelUnlock()) return {};
  if (const GameItemEntry target = GetWishTarget(grade); !target.IsObjNull()) return target;

  // The condition against failed food counts here even if submit errors are forbidden too, unlike
  // in GetWishProp.
  const EFunctionPropId id = GetSuitedProp(grade, IsNoFoodFailedCondition(grade));
  const FunctionPropInfo* booster = User().GetFunctionPropList().function_prop_info_for_id(id);
  // The booster is suggested only while it is active; otherwise the search goes on to a general
  // upgrade.
  if (booster && booster->CheckActive()) return Booster(id);

  const ChapterInfo* chapter = GetChapterInfo();
  return chapter && HasKnownObjective(grade) ? AnyUpgrade(*chapter, IsObjectiveTurnoverType(grade)) : GameItemEntry();
}

// Guards the upgrade advice only. A booster is still chosen for an objective outside these four
// kinds.
bool LevelInfo::HasKnownObjective(Grade grade) const {
  return IsObjectiveTurnoverType(grade) || IsObjectiveLoveType(grade) || IsObjectiveDishType(grade) ||
         IsObjectiveComboType(grade);
}

GameItemEntry LevelInfo::GetWishProp(Grade grade) const {
  // Recorded before the early return, so a crash report carries the last grade asked for, even one
  // below kUnlocked.
  Common::SharedPlatform().SetCrashlyIntValue("LevelInfo::GetWishProp", ToInt(grade));
  if (grade < Grade::kUnlocked) return {};
  // When both failed food and submit errors are forbidden, the second one decides: a dish
  // objective gives kSubmitFoodHelper here, where GetWishLevelupObj would consider kNoCookFailed.
  return Booster(GetSuitedProp(grade, IsNoFoodFailedCondition(grade) && !IsNoSubmitErrorCondition(grade)));
}

// The order is the priority. A coin or combo objective settles the choice before any condition is
// looked at, and the last line always names a booster, so the result is never empty.
EFunctionPropId LevelInfo::GetSuitedProp(Grade grade, bool fear_scorching) const {
  if (IsObjectiveTurnoverType(grade)) return EFunctionPropId::kDoubleFoodIncome;
  if (IsObjectiveComboType(grade)) return EFunctionPropId::kComboSlowly;
  if (fear_scorching) return EFunctionPropId::kNoCookFailed;
  return IsNoSubmitErrorCondition(grade) ? EFunctionPropId::kSubmitFoodHelper : EFunctionPropId::kMomentCookFinish;
}
