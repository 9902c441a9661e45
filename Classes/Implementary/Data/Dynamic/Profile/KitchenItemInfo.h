#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

class ChapterInfo;
class EconomyInfo;
class LevelInfo;
class ShopItemInfo;
class StaticKitchenItem;
struct WealthPackage;
enum class EShopItemId : int;

// What ingredients and machines share: a level bought with coins, the level of a chapter that unlocks them, and the
// "new" marks. While a party is played its level stands in for the bought one, and the item belongs to its chapter.
class KitchenItemInfo : public engine::Ref {
 public:
  void Reset();

  int cls_id() const;
  std::string GetName() const;

  // The bought level, from 1.
  int cur_level() const { return cur_level_; }
  void set_cur_level(int level) {
    cur_level_ = level;
    cur_shop_item_ = nullptr;
  }
  int cur_party_level() const { return cur_party_level_; }
  void set_cur_party_level(int level) {
    cur_party_level_ = level;
    cur_shop_item_ = nullptr;
  }
  void ResetCurPartyLevel() { set_cur_party_level(0); }
  bool ExistCurPartyLevel() const { return cur_party_level() != 0; }
  // The level in force; everything called "current" or "next" follows it.
  int GetCurLv() const { return ExistCurPartyLevel() ? cur_party_level() : cur_level(); }
  int cur_level_index() const { return GetCurLv() - 1; }
  int next_level_index() const { return IsLevelMax() ? -1 : GetCurLv(); }
  int level_max() const;
  bool IsLevelMax() const { return GetCurLv() >= level_max(); }
  bool IsAlreadyLevelUp() const { return cur_level_ > 1; }

  const std::vector<EShopItemId>& shop_item_ids() const;
  // Served orders ask for it all the time, and finding a shop item is a scan, so it is kept until the level changes.
  ShopItemInfo* GetCurShopItem() const;
  ShopItemInfo* cur_shop_item() const { return cur_shop_item_; }
  ShopItemInfo* GetNextShopItem() const { return GetShopItem(next_level_index()); }
  // Whether `target` is a higher level of this same item.
  bool IsCurShopItemLess(const ShopItemInfo& target) const;
  // The shop item of the highest level that `ids` names, or 0. With `apply` that level becomes the party level.
  EShopItemId FindShopItemID(const std::vector<EShopItemId>& ids, bool apply);
  // The highest level that `ids` names, or 0.
  int FindLevel(const std::vector<EShopItemId>& ids) const;
  EconomyInfo* GetCurEconomy() const;

  int GetNextCoinCost() const;
  int GetLevelUpExp() const;
  int GetCurRewardExp() const;
  std::string GetLevelUpExpStr() const;
  // Gems may make up for missing coins.
  bool CanLevelUp() const;
  bool LevelUp();
  void ResetLevel();

  // An item is new while the level that unlocks it is the next to play. `game_only` spares the chapter panel's mark.
  bool CheckNew(bool game_only);
  bool is_ui_new() const { return is_ui_new_; }
  void TriggerUINew() { is_ui_new_ = false; }
  bool is_game_new() const { return is_game_new_; }
  void TriggerGameNew() { is_game_new_ = false; }

  int GetChapterID() const;
  ChapterInfo* GetChapterInfo() const;
  // The number, within its chapter, of the level that unlocks the item; 0 for none.
  int GetConditionLevelID() const;
  virtual LevelInfo* GetConditionLevel() const;
  bool IsPassConditionLevel() const;
  // Whether the item is unlocked for the level `level_id` (0: any) of a player whose frontier is `progress_level_id`
  // (0: the real one).
  bool CheckCondition(int level_id, int progress_level_id = 0) const;

  virtual const StaticKitchenItem& static_item() const = 0;

 protected:
  // How the growth features tell what coins and gems were spent on.
  struct SpendCodes {
    int coins;
    int gems;
  };

  EconomyInfo* GetEconomy(int level_index) const;

 private:
  virtual void SaveLevels() const = 0;
  virtual SpendCodes spend_codes() const = 0;

  ShopItemInfo* GetShopItem(int level_index) const;
  void ReportUpgrade(const WealthPackage& payment, int exp) const;

  int cur_level_ = 1;
  int cur_party_level_ = 0;
  mutable ShopItemInfo* cur_shop_item_ = nullptr;
  bool is_ui_new_ = false;
  bool is_game_new_ = false;
};
