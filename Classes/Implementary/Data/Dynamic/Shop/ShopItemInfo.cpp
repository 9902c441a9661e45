/*
 * Holds the unlock flag and the stack of one shop item and applies its stack limit. Both start
 * from the static row, and ShopItemList then sets them from the saved records. Only Unlock saves
 * anything, and only the stack; recording the unlock itself is up to the list.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

ShopItemInfo* ShopItemInfo::Create(EShopItemId id) { return CreateInfo<ShopItemInfo>(ToInt(id)); }

bool ShopItemInfo::Init(int id) {
  static_shop_item_ = StaticShopTbl::SharedStaticShopTbl().static_shop_item(static_cast<EShopItemId>(id));
  if (!engine::Verify(static_shop_item_, "static_shop_item_ is null !")) return false;
  Reset();
  return true;
}

EShopItemId ShopItemInfo::id() const { return static_shop_item_->id(); }

void ShopItemInfo::Reset() {
  is_unlock_ = static_shop_item_->is_source_from_default();
  cur_stack_ = 0;
}

bool ShopItemInfo::Unlock(int count) {
  // The old flag decides the answer when the stack cannot grow: an item that was locked still
  // answers true, while an unlocked one with a full stack answers false.
  const bool was_locked = !std::exchange(is_unlock_, true);
  if (count <= 0 || !AddStack(count)) return was_locked;

  ShopItemList& list = User().GetShopItemList();
  list.UpdateItemStack(this);
  list.SaveItemStack();
  return true;
}

bool ShopItemInfo::AddStack(int count) {
  if (IsStackMax() || count <= 0) return false;
  // With a limit of 10, 8 held and a count of 5, only 2 are added and the other 3 are dropped. The
  // IsStackMax test above keeps the free room positive.
  cur_stack_ += std::min(count, static_shop_item_->obj_overlap() - cur_stack_);
  return true;
}

bool ShopItemInfo::ConsumeStack(int count) {
  if (cur_stack_ < count) return false;
  cur_stack_ -= count;
  return true;
}

// set_cur_stack applies no limit, so a stack can lie above it; that counts as full too.
bool ShopItemInfo::IsStackMax() const { return cur_stack_ >= static_shop_item_->obj_overlap(); }

bool ShopItemInfo::CanGet() const { return !is_unlock_ || static_shop_item_->is_overlap(); }

EconomyInfo* ShopItemInfo::GetEconomyInfo() const {
  const EGameEconomyId economy = static_shop_item_->economy_id();
  return economy == EGameEconomyId::kNone ? nullptr : User().GetEconomyList().GetEconomyInfo(economy);
}

const StaticRes* ShopItemInfo::GetIconStaticRes() const { return static_shop_item_->icon_static_res(); }

std::string ShopItemInfo::GetItemName() const { return static_shop_item_->name_str(); }

BaseFoodInfo* ShopItemInfo::GetObjBaseFood() const {
  // The id is looked up among the foods, so an item of another type must stop here, or its id
  // could match an unrelated food.
  if (static_shop_item_->obj_type() != EGameObjectType::kBaseFood) return nullptr;
  return User().GetBaseFoodList().basefood_info(static_shop_item_->obj_id());
}

MachineInfo* ShopItemInfo::GetObjMachine() const {
  if (static_shop_item_->obj_type() != EGameObjectType::kMachine) return nullptr;
  return User().GetMachineList().machine_info(static_shop_item_->obj_id());
}

DecorateInfo* ShopItemInfo::GetObjDecorate() const {
  if (static_shop_item_->obj_type() != EGameObjectType::kDecoration) return nullptr;
  return User().GetDecorateList().decorate_info(static_shop_item_->obj_id());
}
