#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerInfo.h"

#include <algorithm>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Static/RankPlayersTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// What a full-strength agent collects in one level.
int LevelScore(EActivitySubType goods) {
  switch (goods) {
    case EActivitySubType::kCombo:
      return 36;
    case EActivitySubType::kCustomer:
      return 30;
    case EActivitySubType::kDish:
      return 80;
    case EActivitySubType::kDrink:
      return 20;
    default:
      return 0;
  }
}

void Save(const char* dev_log) {
  if (User().is_dev()) engine::Log("{}", dev_log);
  User().GetRankPlayerList().SaveRankPlayersInfo(false);
}

// Returns whether the time had run out already.
bool CountDown(float& left, float seconds) {
  if (left <= 0) return true;
  left -= seconds;
  return false;
}

}  // namespace

RankPlayerInfo* RankPlayerInfo::Create(int id) { return CreateInfo<RankPlayerInfo>(id); }

bool RankPlayerInfo::Init(int id) {
  rank_player_ = RankPlayersTbl::SharedRankPlayersTbl().rank_player(id);
  return engine::Verify(rank_player_, "rank_player_ is null !");
}

void RankPlayerInfo::Reset() {
  cur_state_ = ERankPlayerState::kUnActive;
  cur_score_ = 0;
  life_stamp_.clear();
  level_stamp_.clear();
  state_left_time_ = 0;
  level_left_time_ = 0;
}

const std::string& RankPlayerInfo::GetPlayerName() const { return rank_player_->name(); }
ActivityInfo* RankPlayerInfo::GetActivityInfo() const { return User().GetRankPlayerList().GetCurActivity(); }

void RankPlayerInfo::Tick(float seconds) {
  if (IsOnline()) {
    // Going offline ends the wait for the next level too, so every online period closes with one.
    if (CountDown(state_left_time_, seconds)) BeOffline();
    if (CountDown(level_left_time_, seconds)) LevelPass();
  } else if ((IsActive() || IsOffline()) && CountDown(state_left_time_, seconds)) {
    BeOnline();
  }
}

int RankPlayerInfo::GetPeriodLength() const {
  if (IsActive()) return rank_player_->active_time();
  return IsOnline() ? rank_player_->online_time() : rank_player_->offline_time();
}

void RankPlayerInfo::BeginPeriod(ERankPlayerState state, int seconds_ago) {
  cur_state_ = state;
  life_stamp_ = Utils::getSystemTimeFormatForDay(seconds_ago);
  state_left_time_ = static_cast<float>(GetPeriodLength() - seconds_ago);
}

void RankPlayerInfo::Active() {
  BeginPeriod(ERankPlayerState::kActive, 0);
  if (const ActivityInfo* activity = GetActivityInfo(); activity && activity->IsAlive()) {
    life_stamp_ = activity->life_start_date();
    CheckTimeRecord();
  }
}

bool RankPlayerInfo::CheckForceActive(const std::string& stamp) {
  if (!IsUnActive()) return false;
  cur_state_ = ERankPlayerState::kActive;
  life_stamp_ = stamp;
  CheckTimeRecord();
  return true;
}

void RankPlayerInfo::BeOnline() {
  BeginPeriod(ERankPlayerState::kOnline, 0);
  Save("----c++-----RankPlayerInfo::BeOnline::SaveRankPlayersInfo");
}

void RankPlayerInfo::BeOffline() {
  level_stamp_.clear();
  level_left_time_ = 0;
  BeginPeriod(ERankPlayerState::kOffline, 0);
  Save("----c++-----RankPlayerInfo::BeOffline::SaveRankPlayersInfo");
}

// One interval's level. The table keeps every interval at a second or more, so an agent always plays on.
void RankPlayerInfo::LevelPass() {
  CheckLevelPass(rank_player_->level_interval_time());
  Save("----c++-----RankPlayerInfo::LevelPass::SaveRankPlayersInfo");
}

void RankPlayerInfo::GetScore(int levels) {
  if (GetLevelPassRate() < static_cast<float>(rank_player_->level_success_rate())) {
    const float ability = Fraction(rank_player_->ability_score_percent(), 100);
    cur_score_ += std::int64_t{levels} * static_cast<int>(ability * static_cast<float>(GetLevelAbilityScore()));
    success_level_num_ += levels;
  }
  total_level_num_ += levels;
}

// From the table, because agents are caught up before the events exist.
int RankPlayerInfo::GetLevelAbilityScore() const {
  const StaticActivity* row =
      StaticActivityTbl::SharedStaticActivityTbl().static_activity(User().GetRankPlayerList().cur_activity_id());
  return row && row->is_rank_activity() ? LevelScore(row->sub_type()) : 0;
}

float RankPlayerInfo::GetLevelPassRate() const {
  return Fraction(success_level_num_, std::max(total_level_num_, 0)) * 100;
}

bool RankPlayerInfo::CheckTimeRecord() {
  switch (cur_state_) {
    case ERankPlayerState::kActive:
      return CheckActive(0);
    case ERankPlayerState::kOnline:
      return CheckOnline(0);
    case ERankPlayerState::kOffline:
      return CheckOffline(0);
    default:
      return false;
  }
}

// Only ever entered with the stamp of the activation.
bool RankPlayerInfo::CheckActive(long /*seconds*/) {
  const int elapsed = life_stamp_.empty() ? 0 : Utils::getSecondsDistanceDate(life_stamp_);
  if (elapsed <= 0) {
    BeginPeriod(ERankPlayerState::kActive, 0);
    return true;
  }
  const int delay = rank_player_->active_time();
  if (elapsed < delay) {
    state_left_time_ = static_cast<float>(delay - elapsed);
    return false;
  }
  life_stamp_.clear();
  state_left_time_ = 0;
  return CheckOnline(elapsed - delay);
}

bool RankPlayerInfo::CheckOnline(long seconds) {
  cur_state_ = ERankPlayerState::kOnline;
  return WalkPeriods(seconds);
}

bool RankPlayerInfo::CheckOffline(long seconds) {
  cur_state_ = ERankPlayerState::kOffline;
  return WalkPeriods(seconds);
}

int RankPlayerInfo::GetSecondsPaid() const {
  if (!IsOnline() || life_stamp_.empty() || level_stamp_.empty()) return 0;
  const int paid = Utils::getSecondsBetweenDatas(life_stamp_, level_stamp_);
  return paid >= 0 && paid <= rank_player_->online_time() ? paid : 0;
}

// A loop rather than one call per period: rows of short periods would otherwise nest a call for every period of a
// long absence.
bool RankPlayerInfo::WalkPeriods(long seconds) {
  const bool is_stored = !life_stamp_.empty();
  int elapsed = is_stored ? Utils::getSecondsDistanceDate(life_stamp_) : static_cast<int>(seconds);
  int seconds_paid = is_stored ? GetSecondsPaid() : 0;
  bool has_played = false;
  // The table gives every agent a period of some length, so the walk reaches now.
  while (IsOnline() ? CheckOnline(elapsed, std::exchange(seconds_paid, 0), has_played) : CheckOffline(elapsed)) {
  }
  // A period that begins in the future, after the clock was set back, keeps its stamp.
  if (elapsed >= 0) life_stamp_ = Utils::getSystemTimeFormatForDay(elapsed);
  state_left_time_ = static_cast<float>(GetPeriodLength()) - static_cast<float>(elapsed);
  return has_played;
}

bool RankPlayerInfo::CheckOnline(int& elapsed, int seconds_paid, bool& has_played) {
  const int length = rank_player_->online_time();
  has_played |= CheckLevelPass(std::min(elapsed, length) - seconds_paid);
  return EndPeriod(elapsed, length, ERankPlayerState::kOffline);
}

bool RankPlayerInfo::CheckOffline(int& elapsed) {
  return EndPeriod(elapsed, rank_player_->offline_time(), ERankPlayerState::kOnline);
}

// The level stamp goes with the period, as when the agent goes offline by the clock: one kept into the next online
// period would count as levels paid for there, and the agent would skip its first level.
bool RankPlayerInfo::EndPeriod(int& elapsed, int length, ERankPlayerState next) {
  if (elapsed <= length) return false;
  elapsed -= length;
  cur_state_ = next;
  level_stamp_.clear();
  return true;
}

bool RankPlayerInfo::CheckLevelPass(long seconds) {
  const int interval = rank_player_->level_interval_time();
  // A row with no interval would divide by zero, and a negative one would book negative levels.
  if (interval <= 0 || seconds < interval) return false;
  const int rest = static_cast<int>(seconds % interval);
  GetScore(static_cast<int>(seconds / interval));
  level_stamp_ = Utils::getSystemTimeFormatForDay(rest);
  level_left_time_ = static_cast<float>(interval - rest);
  return true;
}
