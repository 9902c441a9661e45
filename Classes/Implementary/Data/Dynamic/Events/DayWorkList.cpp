/*
 * Draws the daily tasks from the static table, one grade at a time, and counts the player's
 * reports against the current one. Day, grade, task id and progress make up one stored row:
 * ReadDayWordInfo restores it, or draws anew when the stored day is not today. UpdateDayWorkInfo
 * raises the progress, and CompleteCurDayWork moves a finished task on to the next grade until the
 * chain ends in kAllDone. Saves go through SaveDayWordInfo, which also notices a change of date,
 * so a report or a move may start the new day instead.
 */
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/GameObject/Tutor/ETutorId.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

bool IsTaught() { return User().IsPassTutor(ETutorId::kDailyTask); }

bool HasReached(const MapInfo* map) {
  const MapInfo* current = User().GetMapList().GetCurProgressMap();
  // Map ids must grow in the order of play: with the player on map 4, map 3 counts as reached and
  // map 5 does not. A missing map counts as not reached.
  return map && current && current->id() >= map->id();
}

// Far enough into the chapter to have every dish on the menu.
bool HasMastered(const ChapterInfo* chapter) {
  return chapter && chapter->is_open() && chapter->IsMainLineChapter() &&
         (chapter->is_get_reward() || chapter->IsLastChapterGroupLevels());
}

}  // namespace

bool DayWorkList::Initialize() {
  works_.Fill(StaticDayWorkTbl::SharedStaticDayWorkTbl().static_day_works(), "Initialize...DayWorkInfo is null !");
  // The works must be filled first: reading looks the stored id up among them, and in an empty
  // list it would seem unknown and restart the day.
  ReadDayWordInfo();
  engine::Log("----c++-----DayWorkList::Initialize");
  return true;
}

void DayWorkList::Clear() {
  works_.Clear();
  Reset(0);
}

// Touches memory only; the stored row stays as it was until the next save.
void DayWorkList::Reset(int /*unused*/) {
  day_.clear();
  seconds_left_ = 0;
  SetTask(DayWorkGradeType::kFirst, 0);
}

void DayWorkList::SetTask(DayWorkGradeType grade, int id) {
  cur_grade_ = grade;
  cur_daywork_id_ = id;
  progress_ = 0;
}

void DayWorkList::Tick(float seconds) {
  // A countdown that has run out stays idle until BeginDay or ReadDayWordInfo sets it again, so
  // the day is ended once and not at every frame.
  if (seconds_left_ <= 0) return;
  // A countdown that lands on exactly 0 is over too: waiting for it to pass below would never end the day.
  seconds_left_ = std::max(seconds_left_ - seconds, 0.0);
  if (seconds_left_ == 0) EndDayWork();
}

void DayWorkList::ReadDayWordInfo() {
  Reset(0);
  StoredRow::Load(ERecordId::kDayWorks).Read(day_, cur_grade_, cur_daywork_id_, progress_);
  seconds_left_ = Utils::GetTodayLeftTime();
  // Progress does not count before the tutorial is passed, though a task is drawn all the same.
  if (!IsTaught()) progress_ = 0;
  // A row of today with kAllDone and id 0 is kept, so a finished day does not begin again at the
  // next start. A row of today whose id is unknown goes back to the first grade.
  if (day_ != Utils::getSystemYearDay() || (!HasDayWork() && !IsAllDayWorkComplete())) StartDayWork();
}

void DayWorkList::SaveDayWordInfo(bool /*unused*/) {
  // BeginDay and not StartDayWork, which would call back into this method. Whatever was about to
  // be saved belongs to the old day and is lost: progress counted just after midnight gives way to
  // a fresh first task at 0.
  if (day_ != Utils::getSystemYearDay()) BeginDay();
  StoredRow::Of(day_, cur_grade_, cur_daywork_id_, progress_).Save(ERecordId::kDayWorks);
}

void DayWorkList::BeginDay() {
  day_ = Utils::getSystemYearDay();
  seconds_left_ = Utils::GetTodayLeftTime();
  DrawTask(DayWorkGradeType::kFirst);
}

// With nothing to draw, the day is over.
void DayWorkList::DrawTask(DayWorkGradeType grade) {
  std::vector<DayWorkInfo*> candidates;
  GetGradeDayWorkInfo(candidates, grade, 0);
  const DayWorkInfo* work = PickAtRandom(candidates);
  // A grade without candidates ends the whole chain, even if a later grade would have some.
  SetTask(work ? grade : DayWorkGradeType::kAllDone, work ? work->static_daywork().cls_id() : 0);
}

void DayWorkList::StartDayWork() {
  BeginDay();
  SaveDayWordInfo(true);
}

void DayWorkList::EndDayWork() {
  // If the date has already changed, the save below replaces this kAllDone with the new day's
  // first task.
  SetTask(DayWorkGradeType::kAllDone, 0);
  SaveDayWordInfo(true);
}

void DayWorkList::ActiveDayWork(DayWorkGradeType grade, bool save) {
  DrawTask(grade);
  if (save) SaveDayWordInfo(true);
}

void DayWorkList::ActiveNextDayWork() {
  if (cur_grade_ == DayWorkGradeType::kFirst || cur_grade_ == DayWorkGradeType::kSecond) {
    // Steps by number, so the grades must have consecutive values. From the last grade, or from
    // kNone, the day ends instead.
    ActiveDayWork(static_cast<DayWorkGradeType>(ToInt(cur_grade_) + 1), true);
  } else {
    EndDayWork();
  }
}

// The next task replaces the current one here, so a caller that pays the reward must fetch it
// before this call.
bool DayWorkList::CompleteCurDayWork() {
  if (!IsCurDayWorkComplete()) return false;
  ActiveNextDayWork();
  return true;
}

bool DayWorkList::CanChangeCurDayWork() const {
  if (!HasDayWork()) return false;
  std::vector<DayWorkInfo*> others;
  GetGradeDayWorkInfo(others, cur_grade_, cur_daywork_id_);
  return !others.empty();
}

void DayWorkList::ChangeCurDayWork() {
  // The result of FindDayWork is used without a null check because CanChangeCurDayWork has just
  // found a candidate with the same grade and excluded id. No gems are taken here.
  if (CanChangeCurDayWork()) ForceChangeCurDayWork(FindDayWork(cur_daywork_id_)->static_daywork().cls_id());
}

// Keeps the grade and puts the progress back to 0, so the id should be that of a task of the
// current grade.
void DayWorkList::ForceChangeCurDayWork(int id) {
  SetTask(cur_grade_, id);
  SaveDayWordInfo(true);
}

bool DayWorkList::UpdateDayWorkInfo(DayWorkLogicType type, int id, int count) {
  if (!IsTaught()) {
    progress_ = 0;
    return false;
  }
  const DayWorkInfo* work = GetCurDayWorkInfo();
  // Both the kind and the id must match exactly: a task whose progress id is 0 counts only reports
  // made with id 0. A completed task refuses further reports, which also spares a save for each.
  if (!work || work->static_daywork().logic_type() != type || work->static_daywork().progress_id() != id ||
      IsCurDayWorkComplete())
    return false;
  // Capped at the target: 8 of 10 with a report of 5 gives 10, not 13.
  progress_ = std::min(progress_ + count, GetTarget());
  SaveDayWordInfo(true);
  return true;
}

DayWorkInfo* DayWorkList::FindDayWork(int excluded_id) const {
  std::vector<DayWorkInfo*> candidates;
  GetGradeDayWorkInfo(candidates, cur_grade_, excluded_id);
  return PickAtRandom(candidates);
}

void DayWorkList::GetGradeDayWorkInfo(std::vector<DayWorkInfo*>& out, DayWorkGradeType grade, int excluded_id) const {
  std::ranges::copy_if(works_, std::back_inserter(out), [&](const DayWorkInfo* work) {
    // The player's limits are tested only when drawing. A task already drawn or read back is not
    // tested again.
    return work->static_daywork().grade_type() == grade && work->static_daywork().cls_id() != excluded_id &&
           IsDayWorkNoLimit(*work);
  });
}

bool DayWorkList::IsDayWorkNoLimit(const DayWorkInfo& work) const {
  const StaticDayWork& row = work.static_daywork();
  // Comes before the test for id 0, so that a key task is checked whatever its progress id: once
  // the last map has no keys left to get, it could not be completed.
  if (row.logic_type() == DayWorkLogicType::kKey) {
    const MapInfo* last = User().GetMapList().GetVersionLastMap();
    return last && !last->IsAllKeysGot();
  }
  if (row.progress_id() == 0) return true;
  switch (row.logic_type()) {
    case DayWorkLogicType::kLevelPassed:
      return HasReached(work.GetMap());
    case DayWorkLogicType::kReplayPassed:
      // HasReached rules out a null map before it is used. The map must also have enough replay
      // levels: a target of 5 is not drawn for a map with 3.
      return HasReached(work.GetMap()) && work.GetMap()->GetReplayLevelNum() >= row.progress_param();
    case DayWorkLogicType::kDish:
      return HasMastered(work.GetDishChapter());
    default:
      return true;
  }
}

// A stored id that the table no longer has is no task: counted as one, the day would keep a task that cannot be
// shown, counted or completed, until midnight.
bool DayWorkList::HasDayWork() const {
  return !day_.empty() && cur_grade_ != DayWorkGradeType::kNone && GetCurDayWorkInfo();
}

int DayWorkList::GetTarget() const {
  const DayWorkInfo* work = GetCurDayWorkInfo();
  return work ? work->static_daywork().progress_param() : 0;
}

// The task itself must be checked: without one the target is 0, and a progress of 0 would pass as
// complete.
bool DayWorkList::IsCurDayWorkComplete() const { return GetCurDayWorkInfo() && progress_ >= GetTarget(); }

RewardInfo* DayWorkList::GetCurDayWorkRewardInfo() const {
  const DayWorkInfo* work = GetCurDayWorkInfo();
  return work ? User().GetRewardList().reward(PickAtRandom(work->static_daywork().reward_ids_const())) : nullptr;
}

EconomyInfo* DayWorkList::GetChangeWorkEconomy() const {
  return User().GetEconomyList().GetEconomyInfo(EGameEconomyId::kChangeDayWork);
}
int DayWorkList::GetChangeWorkGemCost() const { return GemPrice(EGameEconomyId::kChangeDayWork); }

int DayWorkList::GetCurDayWorkPercent() const { return Percent(progress_, GetTarget()); }
std::string DayWorkList::GetCurDayWorkProgressStr() const { return fmt::format("{} / {}", progress_, GetTarget()); }
std::string DayWorkList::GetCurDayWorkLeftTimeStr() const { return DurationText(static_cast<float>(seconds_left_)); }
bool DayWorkList::IsNearlyCurDayWorkTimeOut() const { return IsLastMinute(static_cast<float>(seconds_left_)); }
float DayWorkList::GetCurDayWorkTimeUpdateDelta() const {
  return CountdownRefreshDelay(static_cast<float>(seconds_left_));
}
