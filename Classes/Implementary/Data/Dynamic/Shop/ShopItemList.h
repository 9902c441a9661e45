#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"

enum class EGameObjectType : int;

// Every shop item of the player, with the two records that keep which are unlocked and how many are held.
// It pays through the wallet and saves after every change. An operation on an id that no item has logs an
// assertion, changes nothing and answers false.
class ShopItemList {
 public:
  bool Initialize();
  void Clear();
  // Applies the records to the items again.
  void Reset();

  ShopItemInfo* shopitem_info(EShopItemId id) const;
  ShopItemInfo* shopitem_info_for_index(int index) const;
  bool IsLock(EShopItemId id) const;

  // Pays as the item's limit and unlock types say, then unlocks it and adds `count` to its stack.
  bool Unlock(EShopItemId id, int count);
  bool UnlockForCoin(EShopItemId id, int count);
  // Pays the gem price once, or `count` times with `repeat`.
  bool UnlockForGem(EShopItemId id, int count, bool repeat);
  bool UnlockForCrystal(EShopItemId id, int count);
  bool ForceUnlock(EShopItemId id, bool save);
  bool Relock(EShopItemId id);
  // Locks the items whose unlock is never recorded.
  void ResetTempUnlock();

  bool AddStackOnly(EShopItemId id, int count);
  bool ConsumeStack(EShopItemId id, int count);
  bool ConsumeStack(ShopItemInfo* item, int count);
  // Takes all of the entries, or none.
  bool ConsumeItemsStack(const std::vector<GameItemInfo>& entries);

  ShopItemInfo* GetObjLockShopItem(EGameObjectType type) const;
  int GetUnlockShopItemNum(EGameObjectType type) const;
  // These three append to `items`.
  void GetObjUnlockShopItems(EGameObjectType type, std::vector<ShopItemInfo*>& items) const;
  void GetObjStackShopItems(EGameObjectType type, std::vector<ShopItemInfo*>& items) const;
  void GetObjShopItems(EGameObjectType type, std::vector<ShopItemInfo*>& items) const;

  void UpdateRecord(EShopItemId id);
  void RemoveRecord(EShopItemId id);
  bool IsRecordExistId(int id) const;
  void ReadRecords();
  void SaveRecords() const;

  // Does not save.
  void UpdateItemStack(const ShopItemInfo* item);
  void RemoveItemStack(EShopItemId id);
  int GetItemStack(EShopItemId id) const;
  bool IsItemStackExistId(int id) const { return stacks_.contains(id); }
  void ReadItemStack();
  void SaveItemStack() const;
  // Whether a remote copy of the stack record holds anything that the local one lacks.
  bool CheckItemsNeedDiscover(const std::string& remote) const;

 private:
  ShopItemInfo* RequireItem(EShopItemId id, std::source_location where = std::source_location::current()) const;
  bool UnlockByType(ShopItemInfo& item, int count);
  // An id without an item is logged by the place of the operation that pays.
  bool PayAndUnlock(EShopItemId id, int count, const std::function<bool(const StaticShopItem&)>& pay,
                    std::source_location where = std::source_location::current());
  void UnlockAndRecord(ShopItemInfo& item, int count);

  InfoMap<ShopItemInfo> items_;
  std::vector<int> unlocked_ids_;
  std::map<int, int> stacks_;
};
