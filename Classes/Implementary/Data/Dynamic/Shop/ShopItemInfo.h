#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class BaseFoodInfo;
class DecorateInfo;
class EconomyInfo;
class MachineInfo;
class StaticRes;
class StaticShopItem;
enum class EShopItemId : int;

// The player's side of one thing that can be owned: an upgrade level, a booster or a store product.
// It knows whether it is unlocked and how many are held; ShopItemList pays for it and saves it.
class ShopItemInfo : public engine::Ref {
 public:
  // Null for an id that the catalogue lacks.
  static ShopItemInfo* Create(EShopItemId id);
  static ShopItemInfo* Create(int id) { return Create(static_cast<EShopItemId>(id)); }
  bool Init(int id);

  void Reset();
  // Unlocks the item and adds `count` to its stack; true when either changed anything.
  bool Unlock(int count);
  // Adds what fits under the stack limit; true when the stack grew.
  bool AddStack(int count);
  bool ConsumeStack(int count);

  bool HasStack() const { return cur_stack_ > 0; }
  bool IsStackMax() const;
  bool CanGet() const;

  EconomyInfo* GetEconomyInfo() const;
  const StaticRes* GetIconStaticRes() const;
  std::string GetItemName() const;
  // Each is null unless the item stands for an object of that kind.
  BaseFoodInfo* GetObjBaseFood() const;
  MachineInfo* GetObjMachine() const;
  DecorateInfo* GetObjDecorate() const;

  EShopItemId id() const;
  bool is_unlock() const { return is_unlock_; }
  void set_is_unlock(bool is_unlock) { is_unlock_ = is_unlock; }
  int cur_stack() const { return cur_stack_; }
  void set_cur_stack(int stack) { cur_stack_ = stack; }
  const StaticShopItem* static_shop_item() const { return static_shop_item_; }

 private:
  bool is_unlock_ = false;
  int cur_stack_ = 0;
  const StaticShopItem* static_shop_item_ = nullptr;
};
