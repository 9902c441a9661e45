/*
 * Decides when a chapter and its level groups open, when its reward can be taken, and what passing
 * a level changes. Fixed data comes from the StaticChapter that Init looks up; levels and keys
 * belong to the level list and the map and are reached through User(), so opening a level changes
 * shared state. Progress runs from OpenChapter through one group of levels after another to
 * GetReward, with the map's key count as a gate on the way. Saving is a separate step: some
 * methods here change levels and leave SaveLeveslInfo to their caller.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ReleaseDate.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Engine/Base/Log.h"

ChapterInfo* ChapterInfo::Create(int id) { return CreateInfo<ChapterInfo>(id); }

// Fails when the table has no chapter of this id. Accessors such as id() dereference
// static_chapter_ without a check, so an instance that failed here must not be used. The first
// chapter starts open without passing through OpenChapter, so its levels are not opened by this
// step.
bool ChapterInfo::Init(int id) {
  static_chapter_ = StaticChapterTbl::SharedStaticChapterTbl().static_chapter(id);
  is_open_ = id == kFirstChapterId;
  return engine::Verify(static_chapter_);
}

// An open chapter that is coming soon, or whose key condition does not hold, is passed over. When
// no chapter qualifies the first one is returned, and an empty list gives null.
ChapterInfo* ChapterInfo::FindProgressChapter(const std::vector<ChapterInfo*>& chapters) {
  ChapterInfo* reached =
      FindLast(chapters, [](const ChapterInfo* chapter) { return chapter->is_open() && chapter->IsConditionFulfil(); });
  return reached ? reached : AtOrNull(chapters, 0);
}

int ChapterInfo::id() const { return static_chapter_->id(); }
bool ChapterInfo::IsMainLineChapter() const { return static_chapter_->is_main_chapter(); }
bool ChapterInfo::IsPartyChapter() const { return static_chapter_->is_party_chapter(); }
bool ChapterInfo::IsMainLinePartyChapter() const { return IsPartyChapter() && static_chapter_->chapter_id() != 0; }

std::string ChapterInfo::GetChapterName() const { return GameText(static_chapter_->chapter_name_id()); }
const StaticRes* ChapterInfo::GetChapterIcon() const { return PictureOf(static_chapter_->icon_id()); }
const StaticRes* ChapterInfo::GetChapterElementRes() const { return PictureOf(static_chapter_->element_id()); }

std::string ChapterInfo::GetChapterOpenTips() const {
  return NumberedText(EStringId::kOpensBetween, static_chapter_->open_date_start(), static_chapter_->open_date_end());
}

// The table starts at the shortest combo that pays, so a combo of 3 reads entry 0 and a combo of 5
// reads entry 2.
int ChapterInfo::GetComboValue(int combo) const {
  constexpr int kShortestCombo = 3;
  return combo < kShortestCombo ? 0 : static_chapter_->combo_param(combo - kShortestCombo);
}

// Reads the table's own flag, which is separate from is_open_: that member records whether this
// player has opened the chapter.
bool ChapterInfo::IsComingSoon() const { return !static_chapter_->is_open(); }
bool ChapterInfo::IsNoCondition() const { return static_chapter_->open_limit() == 0; }
bool ChapterInfo::IsConditionFulfil() const {
  return !IsComingSoon() && GetMapCurKeyNum() >= static_chapter_->open_limit();
}
std::string ChapterInfo::GetConditionNeedStr() const { return fmt::format("/{}", static_chapter_->open_limit()); }

// Does nothing for a chapter already open or coming soon. The first group's levels are opened and
// saved before the chapter itself, and is_open_ is set before SaveChapterInfo so that the save
// sees the new state. With save false the caller has to save the levels and the chapter.
void ChapterInfo::OpenChapter(bool save) {
  if (is_open_ || IsComingSoon()) return;
  if (InitialChapterLevelsOpen() && save) User().GetLevelList().SaveLeveslInfo();
  is_open_ = true;
  if (save) User().GetChapterList().SaveChapterInfo();
  User().GetLevelList().ResetLevelsFlow(save);
}

// A missing release date counts as one day ahead and so keeps the download closed. The release day
// itself (0) and later days (negative) allow it.
bool ChapterInfo::CanDownload() const {
  return IsComingSoon() && DaysUntilRelease(User().GetNewChapterDate(), id()).value_or(1) <= 0;
}

// A missing or past date gives 0, so 0 alone does not mean that the download is ready; CanDownload
// tells that. Three days ahead give 3 * kSecondsPerDay.
long ChapterInfo::GetCanDownloadSecs() const {
  // Whole calendar days, years included: by the day of the year alone, a release in the next January would never be
  // announced, and one a year away would be announced for tomorrow. The days stop where the seconds still fit the
  // notification's int.
  constexpr int kMostDays = std::numeric_limits<int>::max() / kSecondsPerDay;
  if (!IsComingSoon()) return 0;
  return static_cast<long>(std::clamp(DaysUntilRelease(User().GetNewChapterDate(), id()).value_or(0), 0, kMostDays)) *
         kSecondsPerDay;
}

// Acts only while the first level is closed, so a repeated call leaves progress alone.
// OpenChapterLevels(-1) still compares the keys with the limit of group 0, so the result is false
// when they fall short. Nothing is saved here.
bool ChapterInfo::InitialChapterLevelsOpen() {
  if (IsPartyChapter() || GetLevelSize() == 0) return false;
  const LevelInfo* first = GetLevel(0);
  return first && first->IsLevelClose() && OpenChapterLevels(-1) > 0;
}

// Accepts -1, the state before the first group. With 3 groups, -1, 0 and 1 have a group after them
// and 2 does not.
bool ChapterInfo::HasGroupAfter(int group) const {
  return group >= -1 && group + 1 < static_chapter_->open_levels_size();
}

// Two gates stand before the next group: the levels up to the end of the current group must be
// passed, and the map must hold the keys that the next group asks for. The current group is found
// from the unlocked levels, whereas OpenChapterLevels() finds it from the passed ones. The test
// mode skips both gates and answers true even after the last group, where OpenChapterLevels
// returns 0.
bool ChapterInfo::CheckChapterLevelsOpen() const {
  if (User().IsAllMapsOpenTest()) return true;
  const int group = GetChapterLevelsGroupIndex(GetChapterLevelsUnlockNum());
  return HasGroupAfter(group) && GetChapterLevelsPassNum() >= static_chapter_->GetOpenLevelsAllNum(group) &&
         GetMapCurKeyNum() >= static_chapter_->open_levels_limit(group + 1);
}

int ChapterInfo::OpenChapterLevels() {
  const int opened = OpenChapterLevels(GetChapterLevelsGroupIndex());
  User().GetLevelList().SaveLeveslInfo();
  return opened;
}

// Checks the keys but not whether the earlier levels are passed; CheckChapterLevelsOpen does that.
// The result is the group's size from the table, not the number of levels that changed.
int ChapterInfo::OpenChapterLevels(int group) {
  if (!HasGroupAfter(group)) return 0;
  if (!User().IsAllMapsOpenTest() && GetMapCurKeyNum() < static_chapter_->open_levels_limit(group + 1)) return 0;
  std::vector<LevelInfo*> levels;
  GetChapterGroupLevels(group, levels);
  for (LevelInfo* level : levels) {
    // Opening and unlocking are separate steps. A level that opens is unlocked at once only if it
    // has no predecessor or the one before it is passed, so in a fresh group the later levels
    // normally stay open but locked.
    const LevelInfo* before = level->GetPreLevel();
    if (level->LevelOpen() && (!before || before->IsLevelOncePass())) level->LevelUnlock();
  }
  return GetChapterGroupLevelsNum(group + 1);
}

// The number of levels up to the end of `group` is also the index of the first level after it.
// With groups of 5 and 4 levels, group 0 gives start 5 and the indices 5 to 8.
void ChapterInfo::GetChapterGroupLevels(int group, std::vector<LevelInfo*>& out) const {
  if (!HasGroupAfter(group)) return;
  const int start = static_chapter_->GetOpenLevelsAllNum(group);
  std::ranges::copy(LookUpAll(std::views::iota(start, start + GetChapterGroupLevelsNum(group + 1)),
                              [this](int index) { return GetLevel(index); }),
                    std::back_inserter(out));
}

// After the last group there is no next limit, so the last group's own limit is returned.
int ChapterInfo::GetChapterLevelsOpenLimit() const {
  const int group = GetChapterLevelsGroupIndex(GetChapterLevelsUnlockNum());
  return static_chapter_->open_levels_limit(HasGroupAfter(group) ? group + 1 : group);
}

// The text leaves out a key in flight while the gates count it: with 7 keys, one of them flying,
// it starts with 6.
std::string ChapterInfo::GetChapterLevelsOpenLimitStr() const {
  return fmt::format("{}/{}", GetMapCurKeyNumDisplay(), GetChapterLevelsOpenLimit());
}

int ChapterInfo::GetChapterLevelsGroupIndex(int level_count) const {
  return static_chapter_->GetOpenLevelsIndex(level_count);
}
int ChapterInfo::GetChapterGroupLevelsNum(int group) const { return static_chapter_->open_levels_num(group); }
int ChapterInfo::GetChapterGroupLevelsStartLevelIndex(int group) const {
  return static_chapter_->GetOpenLevelsAllNum(group - 1);
}

// The current group is measured by passed levels. If the groups up to it hold 9 levels, those from
// index 9 on that are not closed are Reset, and indices 0 to 8 stay as they are. Saving is left to
// the caller.
bool ChapterInfo::CheckChapterLevelsVerify() {
  const int start = static_chapter_->GetOpenLevelsAllNum(GetChapterLevelsGroupIndex());
  return DoForAll(GetLevels(), [&](LevelInfo* level) {
    if (GetLevelIndex(level->cls_id()) < start || level->IsLevelClose()) return false;
    level->Reset();
    return true;
  });
}

bool ChapterInfo::IsLastChapterGroupLevels() const {
  const LevelInfo* level = GetProgressLevel();
  return level && static_chapter_->IsLevelLastGroup(level->cls_id());
}

bool ChapterInfo::IsChapterLevelsAllOpen() const { return std::ranges::none_of(GetLevels(), &LevelInfo::IsLevelClose); }
int ChapterInfo::GetChapterLevelsUnlockNum() const { return SizeOf(GetLeadingLevels(&LevelInfo::IsLevelUnlock)); }
// Ends at the first gap: with the first four levels passed, the fifth not and the sixth passed,
// the count is 4.
int ChapterInfo::GetChapterLevelsPassNum() const { return SizeOf(GetPassedLevels()); }
int ChapterInfo::GetChapterCurLevelsNum() const { return SizeOf(GetOpenLevels()); }
int ChapterInfo::GetChapterLevelsGradePassNum() const { return SumOf(GetPassedLevels(), &LevelInfo::GetStars); }

MapInfo* ChapterInfo::GetMapInfo() const { return User().GetMapList().GetMapForChapterID(id()); }

int ChapterInfo::GetMapChapterIndex() const {
  const MapInfo* map = GetMapInfo();
  return map ? map->GetChapterIndex(id()) : -1;
}

// A chapter without a map counts as having no keys, so a key limit above 0 stays unmet.
int ChapterInfo::GetMapCurKeyNum() const {
  const MapInfo* map = GetMapInfo();
  return map ? map->cur_key_num() : 0;
}

bool ChapterInfo::IsChapterCurKeyGet() const { return std::ranges::any_of(GetLevels(), &LevelInfo::is_key_get); }
int ChapterInfo::GetChapterCurKeysNum() const {
  return CountOf(GetLeadingLevels([](const LevelInfo&) { return true; }), &LevelInfo::IsLevelShouldGetKey);
}
int ChapterInfo::GetTotalKeysNum() const { return static_chapter_->GetRewardKeysNum(); }

std::string ChapterInfo::GetChapterRewardLimitStr() const {
  return fmt::format("{}/{}", GetMapCurKeyNumDisplay(), GetTotalKeysNum());
}

void ChapterInfo::AddKey() {
  if (MapInfo* map = GetMapInfo()) map->AddKey();
}

// The keys are compared, not spent. It is enough that the frontier lies in the last group; the
// levels of that group need not all be passed.
bool ChapterInfo::CanGetReward() const {
  return !is_get_reward_ && IsLastChapterGroupLevels() && GetMapCurKeyNum() >= GetTotalKeysNum();
}

// The flag is set before the rest, so a second call returns false and gives the caller no reason
// to pay again. IsHardLevelActive depends on the same flag, and the hard level is opened and
// unlocked here without a key check of its own.
bool ChapterInfo::GetReward() {
  if (!CanGetReward()) return false;
  is_get_reward_ = true;
  User().GetChapterList().SaveChapterInfo();
  if (LevelInfo* hard = GetHardLevel()) {
    hard->LevelOpen();
    hard->LevelUnlock();
    User().GetLevelList().SaveLeveslInfo();
  }
  return true;
}

RewardInfo* ChapterInfo::GetRewardInfo() const { return User().GetRewardList().reward(static_chapter_->reward_id()); }

// An id of 0 in the table stands for a chapter without a hard level.
bool ChapterInfo::ExistHardLevel() const { return static_chapter_->hard_level_id() != 0; }
LevelInfo* ChapterInfo::GetHardLevel() const { return User().GetLevelList().level(static_chapter_->hard_level_id()); }
bool ChapterInfo::IsHardLevel(int cls_id) const { return cls_id == static_chapter_->hard_level_id(); }

bool ChapterInfo::IsHardLevelForLevelID(int level_id) const {
  const LevelInfo* hard = GetHardLevel();
  return hard && hard->level_id() == level_id;
}

void ChapterInfo::EnterLevel(int level_id, bool update_index) {
  if (update_index && GetLevelForID(level_id)) UpdateCurLevelIndex(GetLevelIndexForID(level_id));
}

// Does the bookkeeping of a pass. The level's grade is read here, not raised, and an unknown level
// id changes nothing.
void ChapterInfo::PassLevel(int level_id, bool update_index) {
  LevelInfo* level = GetLevelForID(level_id);
  if (!level) return;
  if (update_index) UpdateCurLevelIndex(GetLevelIndexForID(level_id) + 1);

  DayWorkList& day_works = User().GetDayWorkList();
  day_works.UpdateDayWorkInfo(DayWorkLogicType::kLevelPassed, static_chapter_->map_id(), 1);
  // The mark is cleared before CheckReplayLevels runs, so that the place it held can be filled
  // again. A replay is reported to the daily tasks twice, as a passed level and as a passed
  // replay.
  if (level->is_replay()) {
    level->set_is_replay(false);
    last_replay_level_id_ = level_id;
    day_works.UpdateDayWorkInfo(DayWorkLogicType::kReplayPassed, static_chapter_->map_id(), 1);
  }
  CheckReplayLevels();
  if (level->IsLevelNeedRevive(level->cur_progress())) ++pass_difficulty_levels_num_;
}

// Past the end, a main line chapter stays on its last level while another chapter goes to -1. With
// 20 levels, index 20 becomes 19 in the first case and -1 in the second.
void ChapterInfo::UpdateCurLevelIndex(int index) {
  const int past_the_end = IsMainLineChapter() ? GetLevelSize() - 1 : -1;
  cur_level_index_ = index < GetLevelSize() ? index : past_the_end;
}

int ChapterInfo::GetCurLevelClsId() const { return ItemOrNone(static_chapter_->level_ids(), cur_level_index_); }
LevelInfo* ChapterInfo::GetCurLevel() const { return User().GetLevelList().level(GetCurLevelClsId()); }

int ChapterInfo::GetCurLevelLevelId() const {
  const LevelInfo* level = GetCurLevel();
  return level ? level->level_id() : 0;
}

// IsAllLevelPass also requires an open chapter, so a closed one reports no grade as complete.
bool ChapterInfo::CheckChapterAchievement() const {
  if (!IsMainLineChapter()) return false;
  return User().GetChapterWorkList().ReportGrades(EChapterSubType::kChapterAchievement, id(),
                                                  [this](ELevelProgressType grade) { return IsAllLevelPass(grade); });
}
