/*
 * Holds the player's chapter tasks: builds them from the static table, lays the stored state over
 * them, and passes reports of play to them. Reports go through ChangeEach, which hands a change to
 * the tasks and writes the list back when one of them moved. Stored rows carry no task id, only a
 * position, so reading and saving must walk the tasks in the same order. Initialize has to read
 * the rows before anything is reported, since a report that moves a task overwrites the whole
 * record. The remaining methods pick out tasks for screens and tips and change nothing.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticChapterWorkTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

namespace {

// A task tied to a chapter follows that chapter: it is hidden while the chapter is unknown or
// coming soon. A task with chapter id 0 is shown, except a map achievement, which waits until the
// map named by its first progress id is open.
bool IsOnShow(const ChapterWorkInfo* work) {
  const StaticChapterWork& row = work->static_chapter_work();
  if (row.chapter_id() != 0) {
    const ChapterInfo* chapter = User().GetChapterList().chapter(row.chapter_id());
    return chapter && !chapter->IsComingSoon();
  }
  if (row.type() != EChapterSubType::kMapAchievement) return true;
  const MapInfo* map = User().GetMapList().map(row.progress_id(0));
  return map && map->is_open();
}

// The order for the sort: claimable rewards, then tasks under way, then finished ones. Two tasks
// of the same leading or finished kind compare as equal, returning false both ways, as a strict
// ordering requires.
bool ShowsBefore(const ChapterWorkInfo& a, const ChapterWorkInfo& b) {
  if (a.CanGetCurReward() || b.CanGetCurReward()) return !b.CanGetCurReward();
  if (a.IsProgressComplete() || b.IsProgressComplete()) return !a.IsProgressComplete();
  // Only tasks under way get here. Lower chapters come first, so chapter 0 leads, then the further
  // step, then the higher percentage: in one chapter, step 3 at 10% goes before step 1 at 90%.
  const auto rank = [](const ChapterWorkInfo& work) {
    return std::tuple(work.static_chapter_work().chapter_id(), -work.cur_index(), -work.GetProgressPercent());
  };
  return rank(a) < rank(b);
}

}  // namespace

bool ChapterWorkList::Initialize() {
  chapter_work_infos_.Fill(StaticChapterWorkTbl::SharedStaticChapterWorkTbl().static_chapter_works(),
                           "Initialize...ChapterWorkInfo is null !");
  // Must come before the checks and reports below: a save made while the tasks still had their
  // initial state would replace the player's stored progress.
  ReadChapterWorkInfo();
  User().GetChapterList().CheckAllChapterAchievement();
  User().GetMapList().CheckMapsAchievement();
  User().GetChapterList().CheckChapterItemLvAchievement();
  if (User().is_next_game_day_login() == 1) NextDayLogin();
  // The flag is cleared as it is read, so one held login day counts once even if Initialize runs
  // again.
  if (std::exchange(is_login_day_held_, false)) UpdateChapterWorkInfo(EChapterSubType::kLoginDay, 0, 1);
  engine::Log("----c++-----ChapterWorkList::Initialize");
  return true;
}

// Returns how many tasks there are, not how many changed, and does not save by itself.
int ChapterWorkList::Reset() {
  for (ChapterWorkInfo* work : chapter_work_infos()) work->Reset();
  return chapter_work_infos().size();
}

void ChapterWorkList::ReadChapterWorkInfo() {
  int position = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kChapterWorks)) {
    // The position advances for each row, also for one that is then ignored, so later rows still
    // meet their own tasks. Rows beyond the last task end the reading.
    ChapterWorkInfo* work = chapter_work_infos().At(position++);
    if (!work) break;
    int index = 0;
    int progress = 0;
    bool is_taken = false;
    bool is_new = false;
    const bool has_step = row.Read(index, progress, is_taken);
    const bool is_whole = has_step && row.Read(is_new);
    // A group of too few values holds no state, and a step before the first names no step of the table: either
    // leaves its task alone. The reading ends after any group without a fourth value, as it does for an older build's.
    if (has_step && index >= 0) {
      work->set_cur_index(index);
      work->set_cur_progress(progress);
      // A completion not yet shown to the player overrules a taken reward: stored values 2, 5,
      // true, true come back as step 2, progress 5, reward not taken, completion new.
      work->set_is_cur_get_reward(is_taken && !is_new);
      if (is_whole) work->set_is_new_complete(is_new);
    }
    if (!is_whole) break;
  }
}

void ChapterWorkList::SaveChapterWorkInfo() const {
  StoredRow::Rows rows;
  for (const ChapterWorkInfo* work : chapter_work_infos()) {
    // The order of these four values is the format that ReadChapterWorkInfo expects. A new value
    // belongs at the end, or rows already stored would be misread.
    rows.push_back(
        StoredRow::Of(work->cur_index(), work->cur_progress(), work->is_cur_get_reward(), work->is_new_complete()));
  }
  StoredRow::SaveAll(ERecordId::kChapterWorks, rows);
}

// Saves once after the pass rather than once per task, and not at all when no task moved. A change
// must therefore return true whenever it alters a task, or the alteration stays in memory only.
bool ChapterWorkList::ChangeEach(const std::function<bool(ChapterWorkInfo*)>& change) {
  const bool changed = DoForAll(chapter_work_infos(), change);
  if (changed) SaveChapterWorkInfo();
  return changed;
}

bool ChapterWorkList::UpdateChapterWorkInfo(EChapterSubType type, int key, int value) {
  return ChangeEach([&](ChapterWorkInfo* work) { return work->UpdateProgress(type, key, value); });
}

void ChapterWorkList::ResetChapterWorkInfo(EChapterSubType type, int key, int value) {
  ChangeEach([&](ChapterWorkInfo* work) { return work->ResetProgress(type, key, value); });
}

bool ChapterWorkList::ReportGrades(EChapterSubType type, int key,
                                   const std::function<bool(ELevelProgressType)>& is_reached) {
  // Runs from the lowest grade up. With grades 1 and 2 reached and 3 not, a task that moves on
  // grade 2 ends the call, and grade 3 is not taken back this time. Taking a grade back never ends
  // the loop or affects the result.
  for (const auto grade : {ELevelProgressType::kGrade1, ELevelProgressType::kGrade2, ELevelProgressType::kGrade3}) {
    if (!is_reached(grade)) {
      ResetChapterWorkInfo(type, key, ToInt(grade));
    } else if (UpdateChapterWorkInfo(type, key, ToInt(grade))) {
      return true;
    }
  }
  return false;
}

void ChapterWorkList::NextDayLogin() { ChangeEach(&ChapterWorkInfo::CheckCurProgress); }

void ChapterWorkList::ForceFinishLevelProgressChaterWorks(const LevelInfo* level) {
  if (!level) return;
  ChangeEach([level](ChapterWorkInfo* work) {
    const int chapter_id = work->static_chapter_work().chapter_id();
    // Tasks without a chapter must be skipped here: 0 is below any positive chapter id, so
    // FinishesChapter would count them as done. For a level in chapter 3, tasks of chapters 1 and
    // 2 are fulfilled, those of chapter 3 only if it is the last level.
    if (chapter_id == 0 || !level->FinishesChapter(chapter_id)) return false;
    work->ForceFulfill();
    return true;
  });
}

ChapterWorkInfo* ChapterWorkList::chapter_work_info(EChapterWorkType type) const {
  return chapter_work_infos().Expect(static_cast<int>(type));
}

ChapterWorkInfo* ChapterWorkList::GetChapterWorkInfoForKey(EChapterSubType type, int key) const {
  return FindFirst(chapter_work_infos(), [&](const ChapterWorkInfo* work) { return work->CheckKey(type, key); });
}

// Null means either that there is no such task or that its reward cannot be taken now; the caller
// cannot tell which.
ChapterWorkInfo* ChapterWorkList::GetChapterWorkReward(int cls_id) const {
  ChapterWorkInfo* work = chapter_work_info(ChapterWorkTypeOf(cls_id));
  return work && work->CanGetCurReward() ? work : nullptr;
}

void ChapterWorkList::GetChapterWorks(int chapter_id, std::vector<ChapterWorkInfo*>& out) const {
  std::ranges::copy_if(chapter_work_infos(), std::back_inserter(out), [chapter_id](const ChapterWorkInfo* work) {
    return work->static_chapter_work().chapter_id() == chapter_id;
  });
}

// The index counts within the chapter's own tasks in list order, so it fits a vector that
// GetChapterWorks filled from empty, not the full list.
int ChapterWorkList::GetChapterWorkGetRewardIndex(int chapter_id) const {
  std::vector<ChapterWorkInfo*> works;
  GetChapterWorks(chapter_id, works);
  return FindIndex(works, &ChapterWorkInfo::CanGetCurReward);
}

void ChapterWorkList::GetAllWorks(std::vector<ChapterWorkInfo*>& out, int focus_cls_id) const {
  // Kept as an offset because appending may reallocate the vector and invalidate iterators.
  // Entries that the caller already had in front of it are neither sorted nor moved.
  const auto first = static_cast<std::ptrdiff_t>(out.size());
  std::ranges::copy_if(chapter_work_infos(), std::back_inserter(out), IsOnShow);
  const auto works = std::ranges::subrange(out.begin() + first, out.end());
  // Stable, so tasks that compare as equal, such as two with rewards waiting, keep their list
  // order.
  std::ranges::stable_sort(works,
                           [](const ChapterWorkInfo* a, const ChapterWorkInfo* b) { return ShowsBefore(*a, *b); });
  // The focus goes first, whatever the other rules say. Were it only one more rule between neighbours, a task with a
  // reward waiting would pass a focused one without, and the focus would land among the rewards, wherever the list
  // order happened to leave it.
  std::ranges::stable_partition(works, [focus_cls_id](const ChapterWorkInfo* work) {
    return work->static_chapter_work().cls_id() == focus_cls_id;
  });
}

int ChapterWorkList::GetAllWorksGetRewardIndex() const {
  std::vector<ChapterWorkInfo*> works;
  // Task ids start at 1, so 0 focuses nothing. Rewards are then sorted to the front, and a
  // claimable task on show is found at index 0.
  GetAllWorks(works, 0);
  return FindIndex(works, &ChapterWorkInfo::CanGetCurReward);
}
// Searches the tasks in list order, including those that IsOnShow would hide.
ChapterWorkInfo* ChapterWorkList::GetCompleteTipsChapterWork() const {
  return FindFirst(chapter_work_infos(), &ChapterWorkInfo::is_new_complete);
}
ChapterWorkInfo* ChapterWorkList::GetCanGetRewardChapterWork() const {
  return FindFirst(chapter_work_infos(), &ChapterWorkInfo::CanGetCurReward);
}

bool ChapterWorkList::HasMoreCompleteTipsCjapterWork(int except_cls_id) const {
  return std::ranges::any_of(chapter_work_infos(), [except_cls_id](const ChapterWorkInfo* work) {
    return work->is_new_complete() && work->static_chapter_work().cls_id() != except_cls_id;
  });
}
