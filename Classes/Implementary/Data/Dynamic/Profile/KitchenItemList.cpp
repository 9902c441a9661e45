/*
 * Holds the bought levels of a set of kitchen items and carries them to and from one stored text
 * record. Reading hands each stored level to its item; saving writes one row of id and level per
 * item. The other methods filter the items by chapter and pass the question on to each item. Two
 * filters exist on purpose: OfChapter asks the item's GetChapterID, while OfMainChapter reads the
 * chapter in the static row.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemList.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"

template <typename Item>
void KitchenItemList<Item>::Reset() {
  for (Item* item : items_) item->Reset();
  SaveLevels();
}

template <typename Item>
bool KitchenItemList<Item>::CheckNew(int chapter_id, bool game_only) {
  return DoForAll(chapter_id == 0 ? items_.all() : OfChapter(chapter_id),
                  [game_only](Item* item) { return item->CheckNew(game_only); });
}

template <typename Item>
void KitchenItemList<Item>::GetLevelUpItems(int chapter_id, std::vector<ShopItemInfo*>& out) const {
  // A party being played does not change which items are looked at here, but a party level in
  // force does shift which level counts as next.
  std::ranges::copy(LookUpAll(OfMainChapter(chapter_id), &Item::GetNextShopItem), std::back_inserter(out));
}

template <typename Item>
void KitchenItemList<Item>::GetCurLevelItems(int chapter_id, std::vector<ShopItemInfo*>& out) const {
  std::ranges::copy(LookUpAll(OfChapter(chapter_id), &Item::GetCurShopItem), std::back_inserter(out));
}

template <typename Item>
bool KitchenItemList<Item>::CanLevelUp(int id) const {
  const Item* item = items_.Find(id);
  return item && item->CanLevelUp();
}

template <typename Item>
bool KitchenItemList<Item>::LevelUp(int id) {
  Item* item = items_.Find(id);
  return item && item->LevelUp();
}

template <typename Item>
bool KitchenItemList<Item>::IsChapterAllGradeFull(int chapter_id) const {
  // A chapter without items counts as full, since all_of is true on an empty list.
  return std::ranges::all_of(OfMainChapter(chapter_id), &Item::IsLevelMax);
}

template <typename Item>
void KitchenItemList<Item>::ReadLevels() {
  // Bound by each item's own level count: a fixed bound of 3 would drop the fourth level of an ingredient that has
  // one, and let an ingredient of two levels read a third that it does not have.
  const auto apply = [](Item* item, int level) {
    if (!item) return;
    // With a level_max of 2, a stored 2 is applied, while a stored 0 or 3 resets the item.
    if (level >= 1 && level <= item->level_max()) {
      item->set_cur_level(level);
    } else {
      item->Reset();
    }
  };

  const std::string text = Common::SharedRecord().GetRecord(record_, "");
  // Older builds stored the bare levels, by position.
  if (text.find('[') == std::string::npos) {
    // The first number goes to the item at position 0, the second to position 1, so this form
    // depends on the order of the items.
    StoredRow row = StoredRow::Parse(text);
    for (int position = 0, level = 0; row.Read(level); ++position) apply(items_.At(position), level);
    return;
  }
  for (StoredRow& row : StoredRow::ParseAll(text)) {
    // Rows name their item by id, so the order of the items does not matter; an id without an item
    // is skipped by `apply`.
    if (int id = 0, level = 0; row.Read(id, level)) apply(items_.Find(id), level);
  }
}

template <typename Item>
void KitchenItemList<Item>::SaveLevels() const {
  StoredRow::Rows rows;
  // Writes cur_level() and not GetCurLv(), so a party level never reaches the record.
  for (const Item* item : items_) rows.push_back(StoredRow::Of(item->cls_id(), item->cur_level()));
  StoredRow::SaveAll(record_, rows);
}

template <typename Item>
int KitchenItemList<Item>::ForceFulfil(const LevelInfo* level) {
  if (!level) return 0;
  const std::vector<Item*> finished =
      Filter(items_, [level](const Item* item) { return level->FinishesChapter(item->static_item().chapter_id()); });
  for (Item* item : finished) item->set_cur_level(item->level_max());
  if (!finished.empty()) SaveLevels();
  // Sums the whole exp_total of each matched item, whatever level it had before the call.
  return SumOf(finished, [](const Item* item) { return item->static_item().exp_total(); });
}

template <typename Item>
std::vector<Item*> KitchenItemList<Item>::OfChapter(int chapter_id) const {
  return Filter(items_, [chapter_id](const Item* item) { return item->GetChapterID() == chapter_id; });
}

template <typename Item>
std::vector<Item*> KitchenItemList<Item>::OfMainChapter(int chapter_id) const {
  return Filter(items_, [chapter_id](const Item* item) { return item->static_item().chapter_id() == chapter_id; });
}

template <typename Item>
std::vector<EShopItemId> KitchenItemList<Item>::ShopItemIdsFrom(int chapter_id, int first_level) const {
  std::vector<EShopItemId> ids;
  for (const Item* item : OfChapter(chapter_id)) {
    // A first_level of 3 drops the ids of levels 1 and 2. The max keeps a first_level of 0 from
    // giving a negative count, which views::drop does not allow.
    std::ranges::copy(item->shop_item_ids() | std::views::drop(std::max(first_level - 1, 0)), std::back_inserter(ids));
  }
  return ids;
}

// The template bodies are visible only in this source, so a list of another item type needs its
// own line here to link.
template class KitchenItemList<BaseFoodInfo>;
template class KitchenItemList<MachineInfo>;
