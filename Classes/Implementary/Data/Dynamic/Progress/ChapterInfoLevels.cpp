/*
 * Finds a chapter's levels by id, place or state, chooses which one to propose, hands out replay
 * marks, and forces or resets progress. Play order is the order of the class ids in the static
 * chapter; the level objects themselves come from the user's level list. Searches rest on two
 * lists: GetLevels covers the whole chapter, while GetLeadingLevels stops at the first level that
 * fails a test, so the choice between them decides whether levels beyond a gap count. Replay marks
 * depend on grades, so the forcing methods set grades first, then call CheckReplayLevels, then
 * save.
 */
#include <algorithm>
#include <functional>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"

namespace {

using Grade = ELevelProgressType;

// Returns the experience of the grades up to the key. A level that stands higher keeps its stars: the recovery of a
// lost record forces every chapter before the one it reaches, and setting the key grade outright would take the
// stars a player already holds there away from the record.
int ForceKeyGrade(LevelInfo& level) {
  const Grade key_grade = level.GetLevelKeyProgress();
  // Taking the larger value relies on the grades being declared in rising order.
  level.set_cur_progress(std::max(level.cur_progress(), key_grade));
  // The amount is the same for a level that already stood at this grade, so it is not a measure of
  // what was gained.
  return level.static_level().exp_total(key_grade);
}

int ForceTopGrade(LevelInfo& level) {
  level.set_cur_progress(Grade::kGrade3);
  return level.static_level().exp_total(Grade::kAllGrades);
}

// Accepts null because FindKeyLevel may have no frontier to test.
bool CanWinKey(const LevelInfo* level) { return level && level->IsLevelUnlock() && level->HasKey(); }

}  // namespace

// Callers dereference the entries unchecked and so rely on LookUpAll leaving out ids that the
// level list lacks. A position in this list is therefore not a substitute for GetLevelIndex.
std::vector<LevelInfo*> ChapterInfo::GetLevels() const {
  return LookUpAll(static_chapter_->level_ids(), [](int cls_id) { return User().GetLevelList().level(cls_id); });
}

std::vector<LevelInfo*> ChapterInfo::GetLeadingLevels(const std::function<bool(const LevelInfo&)>& test) const {
  std::vector<LevelInfo*> levels;
  for (const int cls_id : static_chapter_->level_ids()) {
    LevelInfo* level = User().GetLevelList().level(cls_id);
    if (!level || !test(*level)) break;
    levels.push_back(level);
  }
  return levels;
}

std::vector<LevelInfo*> ChapterInfo::GetOpenLevels() const {
  return GetLeadingLevels(std::not_fn(&LevelInfo::IsLevelClose));
}
std::vector<LevelInfo*> ChapterInfo::GetPassedLevels() const { return GetLeadingLevels(&LevelInfo::IsLevelOncePass); }

int ChapterInfo::GetLevelSize() const { return static_chapter_->level_size(); }
LevelInfo* ChapterInfo::GetLevel(int index) const { return User().GetLevelList().level(GetLevelClsId(index)); }
int ChapterInfo::GetLevelClsId(int index) const { return static_chapter_->level_cls_id(index); }
int ChapterInfo::GetLevelIndex(int cls_id) const { return static_chapter_->level_index(cls_id); }

LevelInfo* ChapterInfo::GetLevelForID(int level_id) const {
  if (const int index = GetLevelIndexForID(level_id); index != -1) return GetLevel(index);
  return IsHardLevelForLevelID(level_id) ? GetHardLevel() : nullptr;
}

int ChapterInfo::GetLevelIndexForID(int level_id) const {
  return FindIndex(static_chapter_->level_ids(), [level_id](int cls_id) {
    const LevelInfo* level = User().GetLevelList().level(cls_id);
    return level && level->level_id() == level_id;
  });
}

LevelInfo* ChapterInfo::GetPreLevel(int cls_id) const {
  const int index = GetLevelIndex(cls_id);
  return index > 0 ? GetLevel(index - 1) : nullptr;
}

// Going back 5 places from index 3 would give -2, which is raised to 0. An unknown class id gives
// null.
LevelInfo* ChapterInfo::GetPreLevel(int cls_id, int places) const {
  const int index = GetLevelIndex(cls_id);
  return index == -1 ? nullptr : GetLevel(std::max(index - places, 0));
}

LevelInfo* ChapterInfo::GetNextLevel(int cls_id) const {
  const int index = GetLevelIndex(cls_id);
  if (index == -1) return nullptr;
  if (IsChapterLastLevel(cls_id)) return GetLevel(index);
  LevelInfo* next = GetLevel(index + 1);
  return next && !next->IsLevelClose() ? next : nullptr;
}

// Skips fully graded levels. The last level is its own next, so without the test for it the loop
// would not end once that level is fully graded; it is then returned although it cannot be
// improved. A closed level on the way gives null.
LevelInfo* ChapterInfo::GetNextCanGradeUpLevel(int cls_id) const {
  LevelInfo* next = GetNextLevel(cls_id);
  while (next && next->IsLevelProgressMax() && !IsChapterLastLevel(next->cls_id())) next = GetNextLevel(next->cls_id());
  return next;
}

bool ChapterInfo::IsLastLevel(int level_id) const {
  const int index = GetLevelIndexForID(level_id);
  // Without the test for -1, an unknown id in a chapter without levels would compare -1 with -1
  // and pass for the last level.
  return index != -1 && index == GetLevelSize() - 1;
}

// The size is tested first because back() on an empty list is undefined.
bool ChapterInfo::IsChapterLastLevel(int cls_id) const {
  return GetLevelSize() > 0 && static_chapter_->level_ids().back() == cls_id;
}

bool ChapterInfo::IsAllLevelPass(Grade grade) const { return is_open_ && GetAllLevelPassNum(grade) == GetLevelSize(); }

int ChapterInfo::GetAllLevelPassNum(Grade grade) const {
  return CountOf(GetLevels(), [grade](const LevelInfo* level) { return level->IsPassLevel(grade); });
}

int ChapterInfo::GetChapterCurStars() const { return SumOf(GetLevels(), &LevelInfo::GetStars); }

// A party chapter asks its event first and falls back on the common rule when the event names no
// level. The result can still be null, so callers check it.
LevelInfo* ChapterInfo::GetProgressLevel() const {
  if (IsPartyChapter()) {
    if (LevelInfo* level = User().GetActivityList().GetCurPlayPartyProgressLevel(this)) return level;
  }
  const std::vector<LevelInfo*> levels = GetLevels();
  LevelInfo* unpassed = FindFirst(levels, &LevelInfo::IsLevelProgressMin);
  return unpassed ? unpassed : FindLast(levels, &LevelInfo::IsLevelUnlock);
}

LevelInfo* ChapterInfo::FindKeyLevel(bool skip_progress_level) const {
  LevelInfo* frontier = skip_progress_level ? nullptr : GetProgressLevel();
  return CanWinKey(frontier) ? frontier : FindFirst(GetLevels(), CanWinKey);
}

// Keys come first, then replays, then the first level whose grade can rise. The opening test does
// not ask whether the frontier is unlocked, as CanWinKey does, so a frontier with a key goes ahead
// of other key levels even then.
LevelInfo* ChapterInfo::FindLevel() const {
  LevelInfo* frontier = GetProgressLevel();
  if (frontier && !frontier->IsLevelProgressMax() && frontier->HasKey()) return frontier;
  if (LevelInfo* level = FindKeyLevel(false)) return level;
  if (LevelInfo* level = GetReplayLevel()) return level;
  return GetUnProgressMaxLevel();
}

LevelInfo* ChapterInfo::GetUnProgressMaxLevel() const { return FindFirst(GetLevels(), &LevelInfo::CanLevelGradeUp); }
LevelInfo* ChapterInfo::GetOneHighGradeLevel() const { return FindLast(GetLevels(), &LevelInfo::IsLevelOncePass); }
LevelInfo* ChapterInfo::GetChapterGradeUpLevel() const { return FindFirst(GetOpenLevels(), &LevelInfo::is_new_grade); }

// Without failures the counts tie, and the last unlocked level is returned. Null means that no
// level is unlocked.
LevelInfo* ChapterInfo::GetFailedCountMaxLevel() const {
  const std::vector<LevelInfo*> levels = Filter(GetLevels(), &LevelInfo::IsLevelUnlock);
  // Backwards, so that the later level wins a tie.
  const auto worst = std::ranges::max_element(levels.rbegin(), levels.rend(), {}, &LevelInfo::cur_grade_failed_count);
  return worst == levels.rend() ? nullptr : *worst;
}

LevelInfo* ChapterInfo::GetLastDishLevel() const {
  return FindLast(Filter(GetLevels(), &LevelInfo::CanLevelPlay), &LevelInfo::IsCurGradeObjectiveDishType);
}

LevelInfo* ChapterInfo::GetLastLoveLevel() const {
  return FindLast(Filter(GetLevels(), &LevelInfo::CanLevelPlay), &LevelInfo::IsCurGradeObjectiveLoveType);
}

LevelInfo* ChapterInfo::GetLastPlayLevel() const { return FindLast(GetLevels(), &LevelInfo::CanLevelGradeUp); }

// Fully graded levels are taken in play order in runs of group_size, and one is drawn from each
// full run. Returns whether a run was drawn from; saving the marks is left to the caller.
bool ChapterInfo::CheckReplayLevels() {
  const int group_size = static_chapter_->replay_group_levels_num();
  if (group_size <= 0) return false;
  // With 20 levels and a group size of 5 the chapter aims at 4 marks; if one is already set, 3 are
  // wanted. Zero or less ends the loop below at its first level.
  const int wanted = GetLevelSize() / group_size - CountOf(GetLevels(), &LevelInfo::is_replay);

  int marked = 0;
  std::vector<LevelInfo*> candidates;
  for (LevelInfo* level : Filter(GetLevels(), &LevelInfo::IsLevelProgressMax)) {
    if (marked >= wanted) break;
    candidates.push_back(level);
    // A run that stays short gives no mark: with a group size of 5, 12 fully graded levels fill
    // two runs and the last two levels are left out.
    if (SizeOf(candidates) < group_size) continue;
    FindReplayLevel(candidates);
    candidates.clear();
    ++marked;
  }
  return marked > 0;
}

// Despite the const, this sets the replay mark on the drawn level, since the mark lives in the
// level and not in the chapter.
LevelInfo* ChapterInfo::FindReplayLevel(const std::vector<LevelInfo*>& candidates) const {
  LevelInfo* level = PickAtRandom(candidates);
  if (level) level->set_is_replay(true);
  return level;
}

int ChapterInfo::GetReplayLevelNum() const { return CountOf(GetOpenLevels(), &LevelInfo::is_replay); }
LevelInfo* ChapterInfo::GetReplayLevel() const { return FindFirst(GetOpenLevels(), &LevelInfo::is_replay); }
LevelInfo* ChapterInfo::GetLastReplayLevel() const { return FindLast(GetLevels(), &LevelInfo::is_replay); }

// The target is graded too, but its experience is left out: levels worth 10, 20 and 30 with the
// third as target return 30. The target is matched by address, so it must be the level list's own
// object; otherwise the whole chapter is forced.
int ChapterInfo::ForcePassTilLevel(const LevelInfo& target, bool save) {
  int exp = 0;
  for (LevelInfo* level : GetLevels()) {
    const int level_exp = ForceKeyGrade(*level);
    if (level == &target) {
      std::vector<LevelInfo*> reached;
      // The target's grade is already set, so it counts among the passed levels here.
      // GetChapterGroupLevels lists the group after its argument, hence the 1 taken off: index 2
      // passes 1 and gets group 2. This path does not check the keys, unlike OpenChapterLevels.
      GetChapterGroupLevels(GetChapterLevelsGroupIndex() - 1, reached);
      for (LevelInfo* member : reached) member->LevelOpen();
      if (LevelInfo* next = target.GetNextLevel()) next->LevelUnlock();
      break;
    }
    exp += level_exp;
  }
  CheckReplayLevels();
  if (save) User().GetLevelList().SaveLeveslInfo();
  return exp;
}

// With leave_last_unplayed the last level is set to unlocked whatever grade it had, and adds no
// experience.
int ChapterInfo::ForcePassAllLevels(bool key_grade, bool leave_last_unplayed, bool save) {
  int exp = 0;
  for (LevelInfo* level : GetLevels()) {
    if (leave_last_unplayed && IsChapterLastLevel(level->cls_id())) {
      level->set_cur_progress(Grade::kUnlocked);
    } else {
      exp += key_grade ? ForceKeyGrade(*level) : ForceTopGrade(*level);
    }
  }
  CheckReplayLevels();
  if (save) User().GetLevelList().SaveLeveslInfo();
  return exp;
}

void ChapterInfo::ForceResetAllLevels() {
  for (LevelInfo* level : GetLevels()) {
    level->set_cur_progress(Grade::kClosed);
    level->set_is_replay(false);
  }
  // This opens the first group only if the first level is closed, so the loop above must come
  // first. The save follows so that it records the reopened group. In a party chapter the call
  // does nothing and the levels stay closed.
  InitialChapterLevelsOpen();
  User().GetLevelList().SaveLeveslInfo();
  is_get_reward_ = false;
  cur_level_index_ = 0;
  User().GetChapterList().SaveChapterInfo();
}

// Adds up the unbroken run of passed levels from the start; a level passed beyond a gap adds
// nothing.
int ChapterInfo::GetPassedLevelsExp() const { return SumOf(GetPassedLevels(), &LevelInfo::GetPassedLevelExp); }
