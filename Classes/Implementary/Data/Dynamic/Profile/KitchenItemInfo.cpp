/*
 * Handles the upgrade levels of a kitchen item and the game level that opens it. Levels count from
 * 1 but the row's lists from 0, so level 3 has its shop item at index 2. That shop item leads to
 * the economy entry with the price; an upgrade takes the price from the wallet, raises and saves
 * the level, then reports to chapter work and the growth features.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenRules.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterPartyType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

void KitchenItemInfo::Reset() {
  // Nothing is saved here, unlike in ResetLevel.
  set_cur_level(1);
  ResetCurPartyLevel();
}

int KitchenItemInfo::cls_id() const { return static_item().cls_id(); }
std::string KitchenItemInfo::GetName() const { return GameText(static_item().name_id()); }
int KitchenItemInfo::level_max() const { return static_item().level_size(); }
const std::vector<EShopItemId>& KitchenItemInfo::shop_item_ids() const { return static_item().shop_item_ids(); }

ShopItemInfo* KitchenItemInfo::GetShopItem(int level_index) const {
  const EShopItemId id = ItemOrNone(shop_item_ids(), level_index);
  return id == EShopItemId::kNone ? nullptr : User().GetShopItemList().shopitem_info(id);
}

ShopItemInfo* KitchenItemInfo::GetCurShopItem() const {
  // Looked up only while no item is held, so a change of level must replace or drop the held one,
  // or the old level's item would still be answered.
  if (!cur_shop_item()) cur_shop_item_ = GetShopItem(cur_level_index());
  return cur_shop_item();
}

bool KitchenItemInfo::IsCurShopItemLess(const ShopItemInfo& target) const {
  const ShopItemInfo* current = GetCurShopItem();
  // Items of different objects are never less than each other; for the same object, index 1 is
  // less than index 3.
  return current && current->static_shop_item()->obj_id() == target.static_shop_item()->obj_id() &&
         current->static_shop_item()->obj_index() < target.static_shop_item()->obj_index();
}

int KitchenItemInfo::FindLevel(const std::vector<EShopItemId>& ids) const {
  // Searches from the top, so the highest listed level wins: with three levels and the items of 1
  // and 2 in `ids`, the answer is 2. It is 0 when none is listed.
  int level = level_max();
  while (level > 0 && !Utils::ExistVectorElement(ids, static_item().shop_item_id(level - 1))) --level;
  return level;
}

EShopItemId KitchenItemInfo::FindShopItemID(const std::vector<EShopItemId>& ids, bool apply) {
  const int level = FindLevel(ids);
  // Must come before the lookup, which would otherwise ask for index -1. No match also leaves the
  // party level as it was.
  if (level == 0) return EShopItemId::kNone;
  if (apply) set_cur_party_level(level);
  return static_item().shop_item_id(level - 1);
}

EconomyInfo* KitchenItemInfo::GetEconomy(int level_index) const { return EconomyOf(GetShopItem(level_index)); }

EconomyInfo* KitchenItemInfo::GetCurEconomy() const {
  EconomyInfo* economy = GetEconomy(cur_level_index());
  engine::Verify(economy);
  return economy;
}

int KitchenItemInfo::GetNextCoinCost() const {
  const EconomyInfo* economy = GetEconomy(next_level_index());
  // A price of 0 may also mean that there is no entry, so it does not prove that an upgrade
  // exists; LevelUp checks the level limit and the next shop item as well.
  return economy ? economy->GetPrice().coins : 0;
}

int KitchenItemInfo::GetLevelUpExp() const { return ItemOrNone(static_item().get_exp(), next_level_index()); }
int KitchenItemInfo::GetCurRewardExp() const { return static_item().get_exp(cur_level_index()); }
std::string KitchenItemInfo::GetLevelUpExpStr() const { return ExpGainText(GetLevelUpExp()); }

bool KitchenItemInfo::CanLevelUp() const {
  // Too few coins do not rule an upgrade out, as long as the gems cover the rest.
  return cur_level_ < level_max() && User().GetEconomyList().CanCoinCost(GetNextCoinCost());
}

bool KitchenItemInfo::LevelUp() {
  if (!CanLevelUp() || !GetNextShopItem()) return false;
  // Experience and price belong to the next level, so both are read before the level goes up;
  // afterwards they would describe the one after it.
  const int exp = GetLevelUpExp();
  User().GetPlayerInfo().AddPlayerExp(exp);

  EconomyList& wallet = User().GetEconomyList();
  const int price = GetNextCoinCost();
  // Both parts are worked out from the untouched balance. With a price of 500 and 300 coins held,
  // it takes 300 coins, and gems for the other 200.
  const WealthPackage payment{.coins = wallet.CoinCost(price), .gems = wallet.GemCost(price)};
  wallet.EconomyForceConsume(payment);
  set_cur_level(cur_level() + 1);
  SaveLevels();
  ReportUpgrade(payment, exp);
  return true;
}

void KitchenItemInfo::ReportUpgrade(const WealthPackage& payment, int exp) const {
  const int chapter_id = static_item().chapter_id();
  ChapterWorkList& works = User().GetChapterWorkList();
  works.UpdateChapterWorkInfo(EChapterSubType::kUpgradeCoins, chapter_id, payment.coins);
  // Runs after the level was raised, so the upgrade that completes the chapter is itself counted.
  // Foods and machines must both be full.
  if (User().GetBaseFoodList().IsChapterAllGradeFull(chapter_id) &&
      User().GetMachineList().IsChapterAllGradeFull(chapter_id)) {
    works.UpdateChapterWorkInfo(EChapterSubType::kChapterAllUpgraded, 0, 1);
  }

  // A mixed payment is reported once for each currency, and a part of zero not at all.
  if (payment.coins > 0) ReportCoinsSpent(payment.coins, spend_codes().coins);
  if (payment.gems > 0) ReportGemsSpent(payment.gems, spend_codes().gems);
  constexpr int kFromUpgrade = 1;
  CollectFeature(EGrowthFeatureId::kExpGain,
                 {{EGrowthParamId::kExpSource, kFromUpgrade}, {EGrowthParamId::kExpAmount, exp}}, exp);
}

void KitchenItemInfo::ResetLevel() {
  set_cur_level(1);
  SaveLevels();
}

bool KitchenItemInfo::CheckNew(bool game_only) {
  const int unlock_level_id = GetConditionLevelID();
  // New only at level 1 and while the player's progress stands exactly at the opening level: one
  // that opens at 4 is new at 4, no longer at 5. Items opening at level 1 or without a condition
  // never count.
  is_game_new_ = GetCurLv() == 1 && unlock_level_id > 1 && unlock_level_id == ProgressLevelIdOf(GetChapterInfo());
  // With `game_only` the UI mark keeps its earlier value.
  if (!game_only) is_ui_new_ = is_game_new_;
  return is_game_new_;
}

int KitchenItemInfo::GetChapterID() const { return PlayedChapterOf(static_item()); }
ChapterInfo* KitchenItemInfo::GetChapterInfo() const { return User().GetChapterList().chapter(GetChapterID()); }

int KitchenItemInfo::GetConditionLevelID() const {
  switch (PlayedPartyType()) {
    case EChapterPartyType::kParty5:
    case EChapterPartyType::kParty5e:
      return static_item().party5_condition_level_id();
    case EChapterPartyType::kParty9:
      return static_item().party9_condition_level_id();
    default:
      return static_item().condition_level_id();
  }
}

LevelInfo* KitchenItemInfo::GetConditionLevel() const {
  // 0 means no condition, which IsPassConditionLevel then takes as met.
  return GetConditionLevelID() == 0 ? nullptr : User().GetLevelList().level(GetChapterID(), GetConditionLevelID());
}

bool KitchenItemInfo::IsPassConditionLevel() const {
  const LevelInfo* level = GetConditionLevel();
  // Asks whether the level is unlocked, not whether it was passed.
  return !level || level->IsLevelUnlock();
}

bool KitchenItemInfo::CheckCondition(int level_id, int progress_level_id) const {
  // A caller passing 0 gets the progress of the item's own chapter.
  if (progress_level_id == 0) progress_level_id = ProgressLevelIdOf(GetChapterInfo());
  return IsUnlockedFor(GetConditionLevelID(), level_id, progress_level_id);
}
