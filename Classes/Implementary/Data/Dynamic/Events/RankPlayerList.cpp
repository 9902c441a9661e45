/*
 * Runs the ranking event against simulated agents. The board goes from null to active, stop and
 * reward, and RankDispose takes it back to null so that another event can start. While it is
 * active, Tick advances the agents, whose changes are gathered and written at intervals, whereas
 * changes of state are written at once. State and agents are stored in separate records, and the
 * state must be read first because it decides whether the agents are read and caught up.
 */
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/RankPlayersTbl.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Engine/Base/Log.h"

namespace {

constexpr float kSaveInterval = 5;  // Seconds.

void LogSave(const char* dev_log) {
  if (User().is_dev()) engine::Log("{}", dev_log);
}

// The level counts may be missing; nothing else may.
bool Apply(StoredRow& row, RankPlayerInfo& agent) {
  ERankPlayerState state{};
  int score = 0;
  std::string life_stamp;
  std::string level_stamp;
  // Reads into locals, so that a row cut short leaves the agent untouched. The order of fields
  // here must match the one in SaveRankPlayersInfo.
  if (!row.Read(state, score, life_stamp, level_stamp)) return false;
  int scored = agent.success_level_num();
  int played = agent.total_level_num();
  row.Read(scored, played);

  agent.set_cur_state(state);
  agent.set_cur_score(score);
  agent.set_life_stamp_time_record(life_stamp);
  agent.set_level_stamp_time_record(level_stamp);
  agent.set_success_level_num(scored);
  agent.set_total_level_num(played);
  return true;
}

}  // namespace

bool RankPlayerList::Initialize() {
  rank_player_infos_.Fill(RankPlayersTbl::SharedRankPlayersTbl().rank_players_tbl(),
                          "Initialize...RankPlayerInfo is null !");
  ReadRankStateInfo();
  ReadRankPlayersInfo();
  engine::Log("----c++-----RankPlayerList::Initialize");
  return true;
}

void RankPlayerList::Clear() {
  lifetime_.End();
  ClearRankingInfos();
  CancelPostActivityRanking();
  is_posting_ = false;
  rank_player_infos_.Clear();
  // Forgets the event in memory only; unlike RankDispose, it leaves the stored state to be read
  // back.
  ForgetEvent();
}

void RankPlayerList::ForgetEvent() {
  rank_state_ = EState::kNull;
  cur_activity_id_ = 0;
  user_cur_ranking_ = 0;
  user_ranking_index_ = -1;
}

void RankPlayerList::Tick(float seconds) {
  if (!IsRankActive()) return;
  // An agent that changes state or passes a level asks for a save during this loop. If the
  // interval is not over, the request is only noted.
  for (RankPlayerInfo* agent : rank_player_infos()) agent->Tick(seconds);
  // After 5 seconds saving is allowed, and the clock stops until something is written. With
  // nothing waiting, the permission stays, so the next change is written at once and a new
  // interval begins.
  is_save_enable_ = save_time() >= kSaveInterval;
  if (!is_save_enable()) {
    save_time_ += seconds;
  } else if (is_need_save()) {
    SaveRankPlayersInfo(false);
  }
}

void RankPlayerList::ReadRankStateInfo() {
  StoredRow::Load(ERecordId::kRankState).Read(rank_state_, user_cur_ranking_, cur_activity_id_);
  // A damaged state is none that a transition starts from, and the board could never be started again.
  if (rank_state() < EState::kNull || rank_state() > EState::kReward) ForgetEvent();
}

void RankPlayerList::SaveRankStateInfo() const {
  StoredRow::Of(rank_state(), user_cur_ranking_, cur_activity_id_).Save(ERecordId::kRankState);
}

void RankPlayerList::ReadRankPlayersInfo() {
  if (IsRankNull()) return;
  bool changed = false;
  int position = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kRankAgents)) {
    RankPlayerInfo* agent = rank_player_infos().At(position++);
    // Rows belong to agents by position, so a row that fails to read still uses up its place. The
    // catch-up runs only while the event is active, which keeps the scores fixed after a stop.
    // With |= it runs for each agent read, where || would skip the rest after the first change.
    if (agent && Apply(row, *agent) && IsRankActive()) changed |= agent->CheckTimeRecord();
  }
  if (!changed) return;
  LogSave("----c++-----RankPlayerList::ReadRankPlayersInfo::SaveRankPlayersInfo");
  SaveRankPlayersInfo(true);
}

void RankPlayerList::SaveRankPlayersInfo(bool force) {
  // Marked before the test below, so that a save refused now is made later by Tick or
  // CheckNeedSave.
  is_need_save_ = true;
  // Force skips the interval but not the need for an event: after RankDispose the old rows stay
  // stored until RankActive writes over them.
  if ((!is_save_enable() && !force) || IsRankNull()) return;
  StoredRow::Rows rows;
  for (const RankPlayerInfo* agent : rank_player_infos()) {
    rows.push_back(StoredRow::Of(agent->cur_state(), agent->cur_score(), agent->life_stamp_time_record(),
                                 agent->level_stamp_time_record(), agent->success_level_num(),
                                 agent->total_level_num()));
  }
  StoredRow::SaveAll(ERecordId::kRankAgents, rows);
  is_need_save_ = false;
  is_save_enable_ = false;
  save_time_ = 0;
}

void RankPlayerList::CheckNeedSave() {
  if (is_need_save()) SaveRankPlayersInfo(true);
}

bool RankPlayerList::RankActive(int activity_id) {
  if (!IsRankNull()) return false;
  // Id and state are set before the agents start, because Active looks up the event through this
  // list and may book levels at once for the time since the event began.
  cur_activity_id_ = activity_id;
  rank_state_ = EState::kActive;
  SaveRankStateInfo();
  for (RankPlayerInfo* agent : rank_player_infos()) {
    agent->Reset();
    agent->Active();
  }
  // At once, or the stored rows of the last event would be read as this one's.
  LogSave("----c++-----RankPlayerList::RankActive::SaveRankPlayersInfo");
  SaveRankPlayersInfo(true);
  return true;
}

bool RankPlayerList::RankStop() {
  if (!IsRankActive()) return false;
  rank_state_ = EState::kStop;
  // Comes before the state is saved, since that row carries the user's ranking.
  CheckUserRanking();
  SaveRankStateInfo();
  // The rank is worked out from the agents again at every start, and no tick will save them now.
  SaveRankPlayersInfo(true);
  return true;
}

bool RankPlayerList::RankReward() {
  if (!IsRankStop()) return false;
  rank_state_ = EState::kReward;
  SaveRankStateInfo();
  return true;
}

// Accepts any state, unlike the other transitions.
void RankPlayerList::RankDispose() {
  ForgetEvent();
  SaveRankStateInfo();
  for (RankPlayerInfo* agent : rank_player_infos()) agent->Reset();
  LogSave("----c++-----RankPlayerList::RankDispose::SaveRankPlayersInfo");
  SaveRankPlayersInfo(false);
}

bool RankPlayerList::CheckForceActive(const std::string& stamp) {
  // Agents that are already active refuse the stamp and keep their progress, so a repeated call
  // changes nothing for them.
  const bool changed =
      DoForAll(rank_player_infos(), [&](RankPlayerInfo* agent) { return agent->CheckForceActive(stamp); });
  if (changed) SaveRankPlayersInfo(false);
  return changed;
}

ActivityInfo* RankPlayerList::GetCurActivity() const { return User().GetActivityList().activity(cur_activity_id_); }

RankPlayerInfo* RankPlayerList::rank_player_info_for_index(int index) const {
  RankPlayerInfo* agent = rank_player_infos().At(index);
  User().CheckConditionForDevAssert(agent != nullptr);
  // May still be null for an index without an agent.
  return agent;
}

void RankPlayerList::SetUserCurRanking(long ranking) {
  user_cur_ranking_ = ranking;
  SaveRankStateInfo();
}

void RankPlayerList::UploadRankUserScore(std::int64_t score) const {
  const UserInfo& user = User();
  // Without a Firebase user id the score is dropped here, not kept for a later upload.
  if (!user.ExistFirebaseUserID()) return;
  Common::SharedPlatform().UploadUserRankScore(PlatformSettings::Shared().rank_database_address, kDatabasePath,
                                               user.firebase_user_id(), user.firebase_user_name(),
                                               user.firebase_user_photourl(), score);
}
