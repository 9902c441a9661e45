/*
 * Keeps the player's login calendar and the counters built on it, and reports them as growth
 * features. CheckUsrGameInfo compares the stored date of the last login with today and either
 * starts the counters, counts another session or moves on to a new day. The counters live in run_
 * and are written back as one row after a change, so ReadUsrGameInfo has to run before the check.
 * The same state feeds the reports on early game progress, while the timers for an unfinished
 * level and for the current stay each rest on a stored date stamp.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EGameProgressType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// An empty result means that there is no date, which is different from 0 days. Comparing an empty
// optional with 0 or 1 gives false, so a missing date counts neither as today nor as yesterday.
std::optional<int> DaysSince(const std::string& stamp) {
  if (stamp.empty()) return {};
  return Utils::getDaysDistanceDate(stamp);
}

}  // namespace

// The row is read by position. The fields must stand in the same order as in SaveUsrGameInfo, and
// a new one has to be added at the same place in both.
void UserInfo::ReadUsrGameInfo() {
  StoredRow::Load(ERecordId::kLoginDays)
      .Read(run_.first_login_date, run_.last_login_date, run_.game_days, run_.continuous_login_days,
            run_.day_game_times, run_.day_level_times, user_area_code_, run_.unfinished_level_date);
}

void UserInfo::SaveUsrGameInfo() {
  StoredRow::Of(run_.first_login_date, run_.last_login_date, run_.game_days, run_.continuous_login_days,
                run_.day_game_times, run_.day_level_times, user_area_code_, run_.unfinished_level_date)
      .Save(ERecordId::kLoginDays);
}

// Suppose the last login was yesterday, with a streak of 4 and 10 game days. The streak becomes 5
// and is reported, the old day is reported with 10 game days, and then game_days becomes 11 and
// the daily counters restart. After a gap of three days the streak would restart at 1. If the
// clock now stands before the last login, no branch applies, and the counters and the date stay as
// they were.
void UserInfo::CheckUsrGameInfo() {
  const std::string now = Utils::getSystemTimeFormatForDay();
  if (run_.first_login_date.empty()) run_.first_login_date = now;

  if (run_.last_login_date.empty()) {
    run_.last_login_date = now;
    run_.game_days = 1;
    run_.day_game_times = 1;
    run_.continuous_login_days = 1;
  } else if (IsLastGameDateNow()) {
    ++run_.day_game_times;
    RepeatLoginToday();
  } else if (!IsExceptionGameDate()) {
    run_.continuous_login_days = IsGameDateContinuous() ? run_.continuous_login_days + 1 : 1;
    // The streak is updated before this call because the report reads it. The daily counters must
    // still hold the old values at this point, since NextLoginDay sends them.
    ContinuousDayLogin();
    NextLoginDay();
    ++run_.game_days;
    run_.day_game_times = 1;
    run_.day_level_times = 0;
    run_.last_login_date = now;
  }
  SaveUsrGameInfo();
}

void UserInfo::ContinuousDayLogin() {
  GetChapterWorkList().ReportLoginDay();
  CollectFeature(EGrowthFeatureId::kContinuousLogin, {{EGrowthParamId::kContinuousDays, run_.continuous_login_days}});
}

// Reports the day before, so it runs ahead of the counters.
void UserInfo::NextLoginDay() {
  run_.is_next_game_day_login = 1;
  CollectFeature(EGrowthFeatureId::kPreviousPlayDay, {{EGrowthParamId::kDayLogins, run_.day_game_times},
                                                      {EGrowthParamId::kDayLevels, run_.day_level_times},
                                                      {EGrowthParamId::kGameDays, run_.game_days},
                                                      {EGrowthParamId::kDaysSinceInstall, DistanceNowDays()}});
}

// Saved at once, so the count survives if the game is closed before the next login check.
void UserInfo::UpdateGameLevelTimes() {
  ++run_.day_level_times;
  SaveUsrGameInfo();
}

int UserInfo::DistanceNowDays() const { return DaysSince(run_.first_login_date).value_or(0); }
bool UserInfo::IsLastGameDateNow() const { return DaysSince(run_.last_login_date) == 0; }
// A negative distance means the last login lies in the future, as when the device clock was set
// back. A missing date becomes 0 and is not treated as an exception.
bool UserInfo::IsExceptionGameDate() const { return DaysSince(run_.last_login_date).value_or(0) < 0; }
bool UserInfo::IsGameDateContinuous() const { return DaysSince(run_.last_login_date) == 1; }

void UserInfo::RecordGameUnfinishedLevelDate() {
  run_.unfinished_level_date = Utils::getSystemTimeFormatForDay();
  SaveUsrGameInfo();
}

void UserInfo::ResetGameUnfinishedLevelDate() {
  run_.unfinished_level_date.clear();
  SaveUsrGameInfo();
}

// Clamped at 0, so a clock that was set back cannot give a negative time.
int UserInfo::GetSecFromGameUnfinishedLevelDate() const {
  return ExistGameUnfinishedLevel() ? std::max(Utils::getSecondsDistanceDate(run_.unfinished_level_date), 0) : 0;
}

// Progress moves exactly one step at a time. At step 3 only 4 is accepted; a repeated 3 or a jump
// to 5 is ignored, so each step is reported at most once while the value is held.
void UserInfo::StepCurGameProgress(EGameProgressType progress) {
  if (ToInt(progress) != ToInt(run_.cur_game_progress) + 1) return;
  // Set before the report, because GameProgress2FeatureParamValue reads this field and would
  // otherwise send the previous step.
  run_.cur_game_progress = progress;
  CollectFeature(EGrowthFeatureId::kGameProgress,
                 {{EGrowthParamId::kDayLogins, run_.day_game_times},
                  {EGrowthParamId::kGameProgress, GameProgress2FeatureParamValue()},
                  {EGrowthParamId::kGameDays, run_.game_days}},
                 0, progress != EGameProgressType::kLogo);
}

int UserInfo::GameProgress2FeatureParamValue() const {
  return IndexWithin(run_.cur_game_progress, EGameProgressType::kLogo, EGameProgressType::kLevel5Exit);
}
// Relies on the order of the enum: a step placed after kLevel1Enter counts as having entered the
// first level.
bool UserInfo::IsGameProgressOneLevelEnter() const { return run_.cur_game_progress >= EGameProgressType::kLevel1Enter; }

void UserInfo::CollectResourceSinkFeature() {
  CollectFeature(EGrowthFeatureId::kResourceTotals,
                 {{EGrowthParamId::kChapter, GetLevelList().last_play_chapter_id()},
                  {EGrowthParamId::kMainPropsLeft, GetFunctionPropList().GetMainPropsLeftNum()},
                  {EGrowthParamId::kCoinTrack, GetEconomyList().GetCurUserCoinTrack()},
                  {EGrowthParamId::kGemTrack, GetEconomyList().GetCurUserGemTrack()}});
}

void UserInfo::StartCurStayTime() {
  ResetCurStayTime();
  run_.cur_stay_date = Utils::getSystemTimeFormatForDay();
}

void UserInfo::ResetCurStayTime() {
  run_.cur_stay_date.clear();
  run_.cur_stay_seconds = 0;
}

// Takes the stamp and clears it in one step, then keeps the seconds, never below 0, for
// GetFeatureParamIndexFromCurStaySec. Without a started stay it returns false and leaves the
// earlier seconds alone.
bool UserInfo::EndCurStayTime() {
  if (!IsStartCurStayTime()) return false;
  run_.cur_stay_seconds = std::max(Utils::getSecondsDistanceDate(std::exchange(run_.cur_stay_date, {})), 0);
  return true;
}

int UserInfo::GetFeatureParamIndexFromCurStaySec() const {
  constexpr int kLongStaySeconds = 30;
  // Exactly 30 seconds still counts as short and gives 0; 31 gives 1.
  return run_.cur_stay_seconds > kLongStaySeconds ? 1 : 0;
}
