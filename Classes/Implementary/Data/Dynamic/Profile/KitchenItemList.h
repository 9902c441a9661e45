#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

class LevelInfo;
class ShopItemInfo;
enum class ERecordId : int;
enum class EShopItemId : int;

// What the ingredient list and the machine list share. An item "of a chapter" follows the party being played; the
// queries about upgrades look at the main line only.
template <typename Item>
class KitchenItemList {
 public:
  void Clear() { items_.Clear(); }
  void Reset();
  // Chapter 0 means every chapter.
  bool CheckNew(int chapter_id, bool game_only);

  // Both append to `out`.
  void GetLevelUpItems(int chapter_id, std::vector<ShopItemInfo*>& out) const;
  void GetCurLevelItems(int chapter_id, std::vector<ShopItemInfo*>& out) const;
  bool CanLevelUp(int id) const;
  bool LevelUp(int id);
  bool IsChapterAllGradeFull(int chapter_id) const;

 protected:
  explicit KitchenItemList(ERecordId record) : record_(record) {}
  KitchenItemList(const KitchenItemList&) = delete;
  KitchenItemList& operator=(const KitchenItemList&) = delete;
  ~KitchenItemList() { Clear(); }

  void ReadLevels();
  void SaveLevels() const;
  // Tops up the chapters finished at `level`, and returns the experience of all their upgrades.
  int ForceFulfil(const LevelInfo* level);
  std::vector<Item*> OfChapter(int chapter_id) const;
  std::vector<Item*> OfMainChapter(int chapter_id) const;
  std::vector<EShopItemId> ShopItemIdsFrom(int chapter_id, int first_level) const;

  InfoMap<Item> items_;

 private:
  ERecordId record_;
};
