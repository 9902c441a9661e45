/*
 * Holds the state of the chapters, loads and stores it, and passes level events on to the chapter
 * concerned. Initialize builds the chapters from the static table and then lays the stored rows
 * over them. Entering or passing a level changes one chapter but stores them all. EnterLevel also
 * records the kind of chapter being played, which stays set until ExitLevel. The remaining queries
 * mostly combine results over the main line chapters, in list order.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Ids/ENotificationId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

namespace {

// SaveChapterInfo writes five values, the id and four fields; a row of four has room for the
// fields alone.
constexpr int kOldRowSize = 4;
// The sizes of the party chapters whose kitchens have rows of their own.
constexpr int kShortPartyLevels = 5;
constexpr int kLongPartyLevels = 9;

// The level count decides first, and the e flag matters only at five levels. A party chapter of
// seven levels, for example, is kOther whatever its flag says.
EChapterPartyType PartyTypeOf(const StaticChapter& chapter) {
  if (!chapter.is_party_chapter()) return EChapterPartyType::kMain;
  if (chapter.level_size() == kShortPartyLevels)
    return chapter.is_party_e_chapter() ? EChapterPartyType::kParty5e : EChapterPartyType::kParty5;
  return chapter.level_size() == kLongPartyLevels ? EChapterPartyType::kParty9 : EChapterPartyType::kOther;
}

}  // namespace

// The chapters must exist before the rows are read, because ReadChapterInfo looks each one up by
// id and skips the ids it can't find.
bool ChapterList::Initialize() {
  chapters_.Fill(StaticChapterTbl::SharedStaticChapterTbl().static_chapters(), "Initialize...ChapterInfo is null !");
  ReadChapterInfo();
  engine::Log("----c++-----ChapterList::Initialize");
  return true;
}

void ChapterList::ReadChapterInfo() {
  int position = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kChapters)) {
    // The position counts from 1 and advances for skipped rows too, so it stays in step with the
    // stored order.
    ChapterInfo* info = chapter(row.ReadId(kOldRowSize, ++position));
    if (!info) continue;
    // The locals start from the chapter's present values, so a field that Read leaves alone is
    // written back unchanged.
    int index = info->cur_level_index();
    bool is_open = info->is_open();
    bool is_get_reward = info->is_get_reward();
    int tough_passes = info->pass_difficulty_levels_num();
    // The fields must come in the same order as in SaveChapterInfo.
    row.Read(index, is_open, is_get_reward, tough_passes);
    info->UpdateCurLevelIndex(index);
    info->set_is_open(is_open);
    info->set_is_get_reward(is_get_reward);
    info->set_pass_difficulty_levels_num(tough_passes);
  }
}

void ChapterList::SaveChapterInfo() const {
  StoredRow::Rows rows;
  for (const ChapterInfo* info : chapters_) {
    rows.push_back(StoredRow::Of(info->id(), info->cur_level_index(), info->is_open(), info->is_get_reward(),
                                 info->pass_difficulty_levels_num()));
  }
  StoredRow::SaveAll(ERecordId::kChapters, rows);
}

// An unknown chapter changes nothing, so the party type of the previous entry stays as it was.
void ChapterList::EnterLevel(int chapter_id, int level_id, bool update_index) {
  ChapterInfo* info = chapter(chapter_id);
  if (!engine::Verify(info)) return;
  info->EnterLevel(level_id, update_index);
  party_type_ = PartyTypeOf(info->static_chapter());
  MapInfo* map = User().GetMapList().GetCurMap();
  // Party chapters are kept from the map, whose current chapter therefore stays the one entered
  // before the party.
  if (map && !info->IsPartyChapter()) map->EnterChapter(info->static_chapter().chapter_id());
  SaveChapterInfo();
}

// Leaves the party type alone: the kitchen remains that of the entered chapter until ExitLevel.
void ChapterList::PassLevel(int chapter_id, int level_id, bool update_index) {
  ChapterInfo* info = chapter(chapter_id);
  if (!engine::Verify(info)) return;
  info->PassLevel(level_id, update_index);
  SaveChapterInfo();
}

// The order of the chapters is kept, and ForcePassTilLevel relies on it to stop at the first id
// past its target.
std::vector<ChapterInfo*> ChapterList::GetMainLineChapters() const {
  return Filter(chapters_, &ChapterInfo::IsMainLineChapter);
}

bool ChapterList::InitialChapterLevelsOpen() { return DoForAll(chapters_, &ChapterInfo::InitialChapterLevelsOpen); }
bool ChapterList::CheckChaptersLevelsVerify() { return DoForAll(chapters_, &ChapterInfo::CheckChapterLevelsVerify); }

// Picks the last waiting chapter in list order, not the one due soonest: with waits of 0, 3600 and
// 7200 seconds it schedules 7200.
long ChapterList::CheckDownloadNewChapterNotifycation() const {
  const ChapterInfo* coming =
      FindLast(GetMainLineChapters(), [](const ChapterInfo* info) { return info->GetCanDownloadSecs() > 0; });
  if (!coming) return 0;
  const long seconds = coming->GetCanDownloadSecs();
  User().AddNotification(ToInt(ENotificationId::kChapterDownload), static_cast<int>(seconds), "#1",
                         coming->GetChapterName());
  return seconds;
}

ChapterInfo* ChapterList::GetCurProgressChapter() const {
  return ChapterInfo::FindProgressChapter(GetMainLineChapters());
}
ChapterInfo* ChapterList::GetCanOpenChapter() const {
  return FindFirst(GetMainLineChapters(), &ChapterInfo::CheckChapterCanOpen);
}
int ChapterList::GetLevelProgressCount() const {
  return SumOf(GetMainLineChapters(), &ChapterInfo::GetLevelProgressCount);
}

bool ChapterList::Is2ndChapterOpen() const {
  const ChapterInfo* second = chapter(ChapterInfo::kFirstChapterId + 1);
  return second && second->is_open();
}

// Closed chapters are filtered out here, whereas CheckChapterAchievement checks the chapter it is
// given, open or not.
bool ChapterList::CheckAllChapterAchievement() const {
  return DoForAll(Filter(chapters_, &ChapterInfo::is_open), &ChapterInfo::CheckChapterAchievement);
}

bool ChapterList::CheckChapterAchievement(int id) const {
  const ChapterInfo* info = chapter(id);
  return info && info->CheckChapterAchievement();
}

bool ChapterList::CheckChapterItemLvAchievement() const {
  ChapterWorkList& works = User().GetChapterWorkList();
  const ChapterWorkInfo* work = works.GetChapterWorkInfoForKey(EChapterSubType::kChapterAllUpgraded, 0);
  if (!work || work->IsCurIndexMax()) return false;
  const int upgraded = CountOf(GetMainLineChapters(), [](const ChapterInfo* info) {
    return info->IsAllBaseFoodLevelMax() && info->IsAllMachineLevelMax();
  });
  // The task adds up what it is told, so only the difference may be reported. With three chapters
  // fully upgraded and a progress of 2 it reports 1; a second call finds 0 left and reports
  // nothing.
  const int uncounted = upgraded - work->cur_progress();
  return uncounted > 0 && works.UpdateChapterWorkInfo(EChapterSubType::kChapterAllUpgraded, 0, uncounted);
}

// Treats the main line as played up to the target. For a target in chapter 3, chapters 1 and 2 are
// passed whole, chapter 3 up to the target level, and chapter 4 isn't touched.
int ChapterList::ForcePassTilLevel(const LevelInfo& target) {
  int exp = 0;
  for (ChapterInfo* info : GetMainLineChapters()) {
    // Ends the walk rather than skipping, which is right only while ids ascend along the list.
    if (info->id() > target.chapter_id()) break;
    MapInfo* map = info->GetMapInfo();
    if (map) map->OpenMap();
    info->OpenChapter(false);
    const bool is_earlier = info->id() < target.chapter_id();
    exp += is_earlier ? info->ForcePassAllLevels(true, false, false) : info->ForcePassTilLevel(target, false);
    // The chapter reward counts as taken wherever the whole chapter is now passed, which includes
    // the target's own chapter if the target is its last level.
    if (is_earlier || info->IsLastLevel(target.level_id())) info->set_is_get_reward(true);
    if (map) map->CheckCurKeys();
  }
  // Both lists were changed, so both are stored, after the last chapter is done.
  SaveChapterInfo();
  User().GetLevelList().SaveLeveslInfo();
  User().GetLevelList().SaveLevelsGlobalInfo();
  return exp;
}

int ChapterList::GetAllPassLevelsExp() const {
  return SumOf(Leading(GetMainLineChapters(), &ChapterInfo::is_open), &ChapterInfo::GetPassedLevelsExp);
}
