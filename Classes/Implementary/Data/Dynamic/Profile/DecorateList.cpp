/*
 * Holds the decorations made from the static table and carries their progress to and from the
 * stored records. Initialize fills the list and then reads the rows back by position, and saving
 * writes one row for each decoration in the same order, so the order of the table ties a row to
 * its decoration. The chapter queries first gather the chapter's decorations in a new vector, then
 * index, search, count or sum it. Tick and Reset go over the whole list, whatever the chapter.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"

#include <algorithm>
#include <iterator>

#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Engine/Base/Log.h"

namespace {

// Starts from a new vector because GetChapterDecorations appends. The vector holds plain pointers
// to the list's own entries.
std::vector<DecorateInfo*> DecorationsOf(const DecorateList& list, int chapter_id) {
  std::vector<DecorateInfo*> decorations;
  list.GetChapterDecorations(chapter_id, decorations);
  return decorations;
}

}  // namespace

bool DecorateList::Initialize() {
  decorate_infos_.Fill(StaticDecorateTbl::SharedStaticDecorateTbl().static_decorate_tbl(),
                       "Initialize...DecorateInfo is null !");
  ReadDecorationInfo();
  engine::Log("----c++-----DecorateList::Initialize");
  return true;
}

void DecorateList::Reset() {
  for (DecorateInfo* decoration : decorate_infos()) decoration->Reset();
  // One save after the loop covers all of them, as the single resets do not save.
  SaveDecorationInfo();
}

void DecorateList::Tick(float seconds) {
  for (DecorateInfo* decoration : decorate_infos()) decoration->Tick(seconds);
}

void DecorateList::ReadDecorationInfo() {
  int position = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kDecorates)) {
    // The position moves on even when the row is skipped below, so one unreadable row does not
    // shift the later rows onto the wrong decorations.
    DecorateInfo* decoration = decorate_info_for_index(position++);
    int level = 0;
    if (!decoration || !row.Read(level)) continue;
    bool is_complete = decoration->is_levelup_complete();
    std::string stamp;
    row.Read(is_complete, stamp);
    // A level outside the table's rows would leave a decoration that can never be built again.
    decoration->set_cur_level(std::clamp(level, 0, decoration->level_max()));
    decoration->set_is_levelup_complete(is_complete);
    // Has to follow set_cur_level: the seconds left depend on the build time of the next level.
    // Read first, a decoration stored at level 1 would be timed by the row of level 0.
    decoration->ReadLevelUpRecod(stamp);
  }
}

void DecorateList::SaveDecorationInfo() const {
  StoredRow::Rows rows;
  for (const DecorateInfo* decoration : decorate_infos()) {
    // The cells go out in the order in which ReadDecorationInfo takes them: level, flag, stamp. A
    // change to one side needs the same change to the other.
    rows.push_back(StoredRow::Of(decoration->cur_level(), decoration->is_levelup_complete(),
                                 decoration->cur_decorate_time_record()));
  }
  StoredRow::SaveAll(ERecordId::kDecorates, rows);
}

DecorateInfo* DecorateList::decorate_info_for_index(int index) const { return decorate_infos().Expect(index); }

void DecorateList::GetChapterDecorations(int chapter_id, std::vector<DecorateInfo*>& out) const {
  std::ranges::copy(Filter(decorate_infos(),
                           [chapter_id](const DecorateInfo* decoration) {
                             return decoration->static_decorate().chapter_id() == chapter_id;
                           }),
                    std::back_inserter(out));
}

int DecorateList::GetChapterDecorationsNum(int chapter_id) const { return SizeOf(DecorationsOf(*this, chapter_id)); }
DecorateInfo* DecorateList::GetChapterDecorate(int chapter_id, int index) const {
  return AtOrNull(DecorationsOf(*this, chapter_id), index);
}
DecorateInfo* DecorateList::GetCanLevelUpChapterDecorate(int chapter_id) const {
  // The first in list order that can be raised now, which is not necessarily the cheapest.
  return FindFirst(DecorationsOf(*this, chapter_id), &DecorateInfo::CanLevelUp);
}
void DecorateList::GetLevelUpItems(int chapter_id, std::vector<ShopItemInfo*>& out) const {
  std::ranges::copy(LookUpAll(DecorationsOf(*this, chapter_id), &DecorateInfo::GetNextShopItem),
                    std::back_inserter(out));
}
void DecorateList::GetCurLevelItems(int chapter_id, std::vector<ShopItemInfo*>& out) const {
  std::ranges::copy(LookUpAll(DecorationsOf(*this, chapter_id), &DecorateInfo::GetCurShopItem),
                    std::back_inserter(out));
}

int DecorateList::GetChapterDecorationsLvNum(int chapter_id, int level) const {
  // Level 0 counts the decorations that are not built yet.
  return CountOf(DecorationsOf(*this, chapter_id),
                 [level](const DecorateInfo* decoration) { return decoration->cur_level() == level; });
}

// An empty list answers true, since no decoration is below its top level.
bool DecorateList::IsAllLevelUpMax() const { return std::ranges::all_of(decorate_infos(), &DecorateInfo::IsLevelMax); }
int DecorateList::GetAddLove(int chapter_id) const {
  // Decorations not yet built add 0, so only built ones count.
  return SumOf(DecorationsOf(*this, chapter_id), &DecorateInfo::GetFee);
}
