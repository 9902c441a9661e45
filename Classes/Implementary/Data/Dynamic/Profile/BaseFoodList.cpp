/*
 * Fills the ingredient list from its static table, lays the stored levels over it and then answers
 * questions about one chapter at a time. The queries start from the chapter's own selection and
 * filter, index or convert it, so an index given or returned counts within the chapter and not
 * within the whole list. Initialize has to run first, because every query works on the items that
 * it fills.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"

#include <algorithm>
#include <iterator>

#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

BaseFoodList::BaseFoodList() : KitchenItemList(ERecordId::kBaseFoods) {}

bool BaseFoodList::Initialize() {
  items_.Fill(StaticBaseFoodTbl::SharedStaticBaseFoodTbl().static_basefood_tbl(),
              "Initialize...BaseFoodInfo is null !");
  // Comes after the fill, because the stored levels are laid on the items made there.
  ReadBaseFoodInfo();
  CheckNew(0, false);
  engine::Log("----c++-----BaseFoodList::Initialize");
  return true;
}

void BaseFoodList::GetChapterDefaultBaseFoods(int chapter_id, std::vector<BaseFoodInfo*>& out) const {
  std::ranges::copy(Filter(OfChapter(chapter_id),
                           [](const BaseFoodInfo* food) {
                             // An ingredient with either flag set is left out, so both must be
                             // false for it to be listed.
                             return !food->static_basefood().is_finished() &&
                                    !food->static_basefood().is_vector_process();
                           }),
                    std::back_inserter(out));
}

int BaseFoodList::GetBaseFoodsSize(int chapter_id) const { return SizeOf(OfChapter(chapter_id)); }
int BaseFoodList::GetBaseFoodChanpterIndex(int chapter_id, int id) const {
  return Utils::GetVectorElementIndex(OfChapter(chapter_id), basefood_info(id));
}
BaseFoodInfo* BaseFoodList::GetBaseFood(int chapter_id, int index) const {
  return AtOrNull(OfChapter(chapter_id), index);
}

BaseFoodInfo* BaseFoodList::GetVectorProcessBaseFood(int chapter_id, int machine_id) const {
  return FindFirst(OfChapter(chapter_id), [machine_id](const BaseFoodInfo* food) {
    // Both the flag and the machine must match. If several ingredients qualify, the first in
    // chapter order is the answer.
    return food->static_basefood().is_vector_process() && food->GetFoodMatchMachineID() == machine_id;
  });
}

BaseFoodInfo* BaseFoodList::GetCanLevelUpBaseFood(int chapter_id) const {
  return FindFirst(OfMainChapter(chapter_id), &BaseFoodInfo::CanLevelUp);
}
void BaseFoodList::GetChapterBaseFoods(int chapter_id, std::vector<BaseFoodInfo*>& out) const {
  std::ranges::copy(OfChapter(chapter_id), std::back_inserter(out));
}

void BaseFoodList::GetChapterItems(int chapter_id, std::vector<EShopItemId>& out, int first_level) const {
  std::ranges::copy(ShopItemIdsFrom(chapter_id, first_level), std::back_inserter(out));
}

void BaseFoodList::GetChapterLoadResIds(int chapter_id, int level_id, std::vector<EResId>& out) const {
  for (const BaseFoodInfo* food : OfChapter(chapter_id)) {
    // An ingredient whose condition the level does not meet adds nothing, so its resources are not
    // loaded.
    if (!food->CheckCondition(level_id)) continue;
    // The current level index picks the cell of resource ids, and the empty ids are dropped during
    // the copy.
    std::ranges::remove_copy(ItemOrNone(food->static_basefood().res_ids(), food->cur_level_index()),
                             std::back_inserter(out), EResId::kNone);
  }
}
