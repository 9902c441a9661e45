/*
 * Holds and changes one map's progress: its keys, opening, chapters, coins, achievements and
 * hard-level cool-down. The fixed data comes from the StaticMap that Init looks up, so Init has to
 * succeed before the other methods are called. Chapters are not kept here but fetched by id from
 * the user's ChapterList on each call, and the chapter queries run over that list or its open
 * part. Methods that change the state during play end in Save, which has MapList write every map;
 * the plain setters do not save, because MapList calls them while it loads the rows.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ReleaseDate.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

using Grade = ELevelProgressType;

// Chapters that answer null drop out in LookUpAll, so index 0 is the first chapter with an answer,
// not simply the first chapter.
template <typename Query>
LevelInfo* FirstAnswer(const std::vector<ChapterInfo*>& chapters, Query query) {
  return AtOrNull(LookUpAll(chapters, query), 0);
}

template <typename Query>
LevelInfo* LastAnswer(const std::vector<ChapterInfo*>& chapters, Query query) {
  const std::vector<LevelInfo*> levels = LookUpAll(chapters, query);
  return levels.empty() ? nullptr : levels.back();
}

// Writes the rows of all maps, not just this one, so callers first check that something really
// changed.
void Save() { User().GetMapList().SaveMapInfo(); }

}  // namespace

MapInfo* MapInfo::Create(int id) { return CreateInfo<MapInfo>(id); }

// Sets the state of a map that has no stored row yet; MapList::ReadMapInfo overwrites it where a
// row exists. The other methods dereference static_map_ unchecked, so a map without static data
// must not get past here.
bool MapInfo::Init(int id) {
  static_map_ = StaticMapTbl::SharedStaticMapTbl().static_map(id);
  is_open_ = id == kFirstMapId;
  user_coin_ = EconomyList::GetUserCoinDefault();
  return engine::Verify(static_map_, "static_map_ is null !");
}

int MapInfo::id() const { return static_map_->id(); }
bool MapInfo::IsMainMap() const { return static_map_->is_main_map(); }

// Hands the wallet this map's coins and a callback that copies wallet changes back and saves them.
// The callback holds a weak pointer because the wallet may still call it after MapList has cleared
// its maps.
void MapInfo::EnterMap() {
  User().GetEconomyList().UpdateUserCoin(user_coin_, [map = engine::WeakPtr<MapInfo>(this)](int coins) {
    if (!map) return;
    map->set_user_coin(coins);
    Save();
  });
}

std::string MapInfo::GetMapName() const {
  return static_map_->name_id() == EStringId::kNone ? "" : GameText(static_map_->name_id());
}
const StaticRes* MapInfo::GetMapIcon() const { return PictureOf(static_map_->icon_id()); }
const StaticRes* MapInfo::GetMapCoinIcon() const { return PictureOf(static_map_->coin_icon_id()); }

// Sums the keys of the open chapters and saves only if the sum differs from the stored count. A
// closed map keeps the count it has.
void MapInfo::CheckCurKeys() {
  if (!is_open_) return;
  const int keys = SumOf(GetOpenChapters(), &ChapterInfo::GetChapterCurKeysNum);
  if (std::exchange(cur_key_num_, keys) != keys) Save();
}

void MapInfo::AddKey() {
  ++cur_key_num_;
  User().GetDayWorkList().UpdateDayWorkInfo(DayWorkLogicType::kKey, 0, 1);
  Save();
}

// Keys add up across a map's chapters, so the last chapter's reward asks for all of them.
int MapInfo::GetAllKeysNum() const {
  const ChapterInfo* last = GetLastChapter();
  return is_open_ && last ? last->GetTotalKeysNum() : 0;
}

std::string MapInfo::GetOpenLimitKeysStr() const { return std::to_string(static_map_->open_limit()); }

// Closed chapters are left out. With from_first the earliest open chapter that has a key level
// answers, otherwise the latest one.
LevelInfo* MapInfo::GetCanGetKeyLevel(bool from_first) const {
  const auto key_level = [](const ChapterInfo* chapter) { return chapter->FindKeyLevel(false); };
  return from_first ? FirstAnswer(GetOpenChapters(), key_level) : LastAnswer(GetOpenChapters(), key_level);
}

bool MapInfo::IsComingSoon() const { return !static_map_->is_open(); }

// The first map has no map before it and so never fulfils this; it is open from Init instead. With
// an open limit of 20, a previous map holding 20 keys is enough and 19 are not.
bool MapInfo::IsConditionFulfil() const {
  const MapInfo* before = GetPreMap();
  return !IsComingSoon() && before && before->cur_key_num() >= static_map_->open_limit();
}

bool MapInfo::OpenMap() {
  if (!CanOpen()) return false;
  is_open_ = true;
  Save();
  return true;
}

// An announcement that cannot be read or names another map gives no value, which value_or turns
// into one day to go, so the answer is false. A release dated today gives 0 and passes.
bool MapInfo::CanDownload() const {
  return IsComingSoon() && DaysUntilRelease(User().GetNewMapDate(), id()).value_or(1) <= 0;
}

std::string MapInfo::GetMapOpenTips() const {
  return NumberedText(EStringId::kOpensBetween, static_map_->open_date_start(), static_map_->open_date_end());
}

MapInfo* MapInfo::GetPreMap() const { return User().GetMapList().GetPreMap(id()); }
MapInfo* MapInfo::GetNextMap() const { return User().GetMapList().GetNextMap(id()); }

// Follows the order of the static chapter ids, which is what "first", "last" and "next" mean in
// the queries below. Ids for which the ChapterList has no chapter are left out, so this can be
// shorter than GetChapterSize().
std::vector<ChapterInfo*> MapInfo::GetChapters() const {
  return LookUpAll(static_map_->chapter_ids(),
                   [](int chapter_id) { return User().GetChapterList().chapter(chapter_id); });
}

std::vector<ChapterInfo*> MapInfo::GetOpenChapters() const { return Filter(GetChapters(), &ChapterInfo::is_open); }
int MapInfo::GetChapterSize() const { return static_map_->chapter_size(); }
int MapInfo::GetChapterIndex(int chapter_id) const { return static_map_->chapter_index(chapter_id); }

ChapterInfo* MapInfo::GetChapter(int index) const {
  return User().GetChapterList().chapter(ItemOrNone(static_map_->chapter_ids(), index));
}
ChapterInfo* MapInfo::GetChapterForClsID(int chapter_id) const { return GetChapter(GetChapterIndex(chapter_id)); }

ChapterInfo* MapInfo::GetChapterForChapterID(int number) const {
  return FindFirst(GetChapters(),
                   [number](const ChapterInfo* chapter) { return chapter->static_chapter().chapter_id() == number; });
}

int MapInfo::GetChapterClsIDFromChapterID(int number) const {
  const ChapterInfo* chapter = GetChapterForChapterID(number);
  return chapter ? chapter->id() : 0;
}

// Takes the chapter's number, not its id, as GetCurChapter looks it up by number. Entering the
// same chapter again writes nothing.
void MapInfo::EnterChapter(int number) {
  if (std::exchange(last_play_chapter_id_, number) != number) Save();
}

// A last played number of 0 means that no chapter was entered yet. That case, and a number that
// matches no chapter, fall back on the chapter the progress points to.
ChapterInfo* MapInfo::GetCurChapter() const {
  ChapterInfo* last_played = last_play_chapter_id_ == 0 ? nullptr : GetChapterForChapterID(last_play_chapter_id_);
  return last_played ? last_played : GetCurProgressChapter();
}

ChapterInfo* MapInfo::GetCurProgressChapter() const { return ChapterInfo::FindProgressChapter(GetChapters()); }
ChapterInfo* MapInfo::GetCanOpenChapter() const { return FindLast(GetChapters(), &ChapterInfo::CheckChapterCanOpen); }
ChapterInfo* MapInfo::GetNextOpenChapter() const {
  return FindFirst(GetChapters(), std::not_fn(&ChapterInfo::is_open));
}

// Unlike GetNextOpenChapter, this passes over chapters that are still coming soon.
ChapterInfo* MapInfo::GetNextLockChapter() const {
  return FindFirst(GetChapters(),
                   [](const ChapterInfo* chapter) { return !chapter->is_open() && !chapter->IsComingSoon(); });
}

ChapterInfo* MapInfo::GetLastChapter() const {
  return FindLast(GetChapters(), std::not_fn(&ChapterInfo::IsComingSoon));
}
// The level pointer itself serves as the test: a chapter passes when it has such a level.
ChapterInfo* MapInfo::GetCanPlayChapter() const {
  return FindFirst(GetChapters(), &ChapterInfo::GetUnProgressMaxLevel);
}

// Every chapter is asked for an unfinished level before any is asked for a replay, so a replay in
// the first chapter does not hide new progress in a later one.
LevelInfo* MapInfo::GetCanPlayLevel() const {
  LevelInfo* level = FirstAnswer(GetChapters(), &ChapterInfo::GetUnProgressMaxLevel);
  return level ? level : FirstAnswer(GetChapters(), &ChapterInfo::GetReplayLevel);
}

LevelInfo* MapInfo::GetLastDishLevel() const { return LastAnswer(GetOpenChapters(), &ChapterInfo::GetLastDishLevel); }
LevelInfo* MapInfo::GetLastLoveLevel() const { return LastAnswer(GetOpenChapters(), &ChapterInfo::GetLastLoveLevel); }
LevelInfo* MapInfo::GetLastPlayLevel() const { return LastAnswer(GetOpenChapters(), &ChapterInfo::GetLastPlayLevel); }
LevelInfo* MapInfo::GetLastReplayLevel() const {
  return LastAnswer(GetOpenChapters(), &ChapterInfo::GetLastReplayLevel);
}
int MapInfo::GetReplayLevelNum() const { return SumOf(GetChapters(), &ChapterInfo::GetReplayLevelNum); }

int MapInfo::GetMapCurStars() const {
  return is_open_ ? SumOf(GetOpenChapters(), &ChapterInfo::GetChapterCurStars) : 0;
}

// A closed map has passed nothing. The explicit check matters because all_of is true for an empty
// list.
bool MapInfo::IsAllChapterPass(Grade grade) const {
  return is_open_ && std::ranges::all_of(
                         GetChapters(), [grade](const ChapterInfo* chapter) { return chapter->IsAllLevelPass(grade); });
}

bool MapInfo::IsAllChapterRewardGet() const {
  return is_open_ && std::ranges::all_of(GetChapters(), &ChapterInfo::is_get_reward);
}

// Takes the last place in the static list, even if that chapter is coming soon, whereas
// GetLastChapter skips such chapters.
bool MapInfo::IsLastChapterOpen() const {
  const ChapterInfo* last = GetChapter(GetChapterSize() - 1);
  return is_open_ && last && last->is_open();
}

int MapInfo::GetAllChapterPassNum(Grade grade) const {
  return SumOf(GetOpenChapters(), [grade](const ChapterInfo* chapter) { return chapter->GetAllLevelPassNum(grade); });
}

// Counts the levels of closed chapters too, while GetAllChapterPassNum counts passes in open ones
// only. With four chapters of 10 levels, two of them open and fully passed, the text is "20/40".
int MapInfo::GetAllChapterPassNumMax() const { return SumOf(GetChapters(), &ChapterInfo::GetLevelSize); }
int MapInfo::GetAllChapterPassNumPercent(Grade grade) const {
  return Percent(GetAllChapterPassNum(grade), GetAllChapterPassNumMax());
}
std::string MapInfo::GetAllChapterPassNumStr(Grade grade) const {
  return fmt::format("{}/{}", GetAllChapterPassNum(grade), GetAllChapterPassNumMax());
}

// Each chapter has to be open, and its achievement must have reached the grade. A chapter without
// an achievement entry does not hold the map back.
bool MapInfo::IsAllChapterAchivementFulfil(Grade grade) const {
  return is_open_ && std::ranges::all_of(GetChapters(), [grade](const ChapterInfo* chapter) {
           const ChapterWorkInfo* work = User().GetChapterWorkList().GetChapterWorkInfoForKey(
               EChapterSubType::kChapterAchievement, chapter->id());
           return chapter->is_open() && (!work || work->IsGradeComplte(ToInt(grade)));
         });
}

// Climbs one grade at a time and stops at the first one not fulfilled: if grade 1 holds and grade
// 2 does not, the result is 1 and grade 3 is not asked. 0 means that not even the first is
// reached.
int MapInfo::GetAllChapterPassNumGrade() const {
  int grade = 0;
  while (grade < ToInt(Grade::kGrade3) && IsAllChapterAchivementFulfil(static_cast<Grade>(grade + 1))) ++grade;
  return grade;
}

bool MapInfo::CheckMapAchievement() const {
  if (!is_open_ || !IsMainMap()) return false;
  return User().GetChapterWorkList().ReportGrades(EChapterSubType::kMapAchievement, id(),
                                                  [this](Grade grade) { return IsAllChapterAchivementFulfil(grade); });
}

ChapterWorkInfo* MapInfo::GetMapChapterWorkInfo() const {
  return User().GetChapterWorkList().GetChapterWorkInfoForKey(EChapterSubType::kMapAchievement, id());
}

// The stamp and the seconds left are set together: the stamp marks the cool-down as running and is
// what gets stored, while the seconds are only counted in memory and worked out again on loading.
void MapInfo::PlayHardLevel() {
  hard_level_record_ = Utils::getSystemTimeFormatForDay();
  cool_down_left_ = ConstantTbl::SharedConstantTbl().constant_value_float(EConstantID::kHardLevelCoolDownSeconds);
  Save();
}

bool MapInfo::CanHardLevelEnter(const ChapterInfo* chapter) const {
  return chapter && chapter->IsHardLevelActive() && !IsHardLevelCoollingDown();
}

// Without the early return, an idle map would have 0 seconds left, fall below it on each tick and
// save every time.
void MapInfo::TickHardLevelCoollongDown(float seconds) {
  if (!IsHardLevelCoollingDown()) return;
  cool_down_left_ -= seconds;
  if (cool_down_left_ <= 0) HardLevelCoollongDownFulfil(true);
}

// Clearing the stamp is what ends the cool-down for IsHardLevelCoollingDown. Pass false while the
// rows are being loaded: a save at that point would write maps not yet read with their default
// values.
void MapInfo::HardLevelCoollongDownFulfil(bool save) {
  hard_level_record_.clear();
  cool_down_left_ = 0;
  if (save) Save();
}

// Rebuilds the seconds left from the stored stamp, so time spent outside the game counts. With a
// total of 600, 200 seconds elapsed leave 400, and 601 end the cool-down at once. Exactly 600
// leave 0, which the next Tick ends.
bool MapInfo::ReadHardLevelCoollingDown(const std::string& stamp) {
  hard_level_record_ = stamp;
  if (stamp.empty()) return false;
  const int total = ConstantValue(EConstantID::kHardLevelCoolDownSeconds);
  const int elapsed = Utils::getSecondsDistanceDate(stamp);
  if (elapsed > total) {
    HardLevelCoollongDownFulfil(false);
    return true;
  }
  // A stamp ahead of the clock gives a negative elapsed time; raising it to 0 keeps the wait from
  // exceeding the full total.
  cool_down_left_ = static_cast<float>(total - std::max(elapsed, 0));
  return elapsed <= 0;
}

float MapInfo::GetHardLevelCoollingDownUpdateDelta() const { return CountdownRefreshDelay(cool_down_left_); }
std::string MapInfo::GetHardLevelCoollingDownStr() const { return DurationText(cool_down_left_); }
int MapInfo::GetResetHardLevelCoollingDownGem() const { return GemPrice(EGameEconomyId::kEndHardLevelCoolDown); }
std::string MapInfo::GetHardLevelResetCoollingDownCostStr() const {
  return GameText(EStringId::kEndCoolDownCost, GetResetHardLevelCoollingDownGem());
}
std::string MapInfo::GetHardLevelResetCoollingDownCostTips() const {
  return GameText(EStringId::kEndCoolDownQuestion, GetResetHardLevelCoollingDownGem());
}
