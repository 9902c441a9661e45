#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankingInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Engine/Base/Callback.h"

class ActivityInfo;

// The leaderboard of the rank event, built on the device from agents. It follows the event's life: active while that
// runs, stopped (the player's rank is then final), rewarded, and disposed of.
// The rows shown are the `top` medal places, at most `show` rows around the player, and the player's own.
class RankPlayerList {
 public:
  using Completion = std::function<void(bool)>;

  bool Initialize();
  void Clear();
  void Tick(float seconds);

  void ReadRankStateInfo();
  void SaveRankStateInfo() const;
  void ReadRankPlayersInfo();
  // Agents change often, so unless forced they are written at most once every few seconds.
  void SaveRankPlayersInfo(bool force);
  void CheckNeedSave();

  // Each returns false, and does nothing, when the state does not allow it.
  bool RankActive(int activity_id);
  bool RankStop();
  bool RankReward();
  void RankDispose();
  // Activates the agents that the stored state does not know.
  bool CheckForceActive(const std::string& stamp);
  bool IsRankNull() const { return rank_state() == EState::kNull; }
  bool IsRankActive() const { return rank_state() == EState::kActive; }
  bool IsRankStop() const { return rank_state() == EState::kStop; }
  bool IsRankReward() const { return rank_state() == EState::kReward; }

  int cur_activity_id() const { return cur_activity_id_; }
  ActivityInfo* GetCurActivity() const;
  // From 1; 0 until the player has scored.
  std::int64_t user_cur_ranking() const { return user_cur_ranking_; }
  void SetUserCurRanking(long ranking);
  void UploadRankUserScore(std::int64_t score) const;
  const InfoMap<RankPlayerInfo>& rank_player_infos() const { return rank_player_infos_; }
  RankPlayerInfo* rank_player_info(int id) const { return rank_player_infos().Find(id); }
  RankPlayerInfo* rank_player_info_for_index(int index) const;

  // The rows.

  void CheckUserRanking();
  // Rebuilds the rows and the player's rank; returns the index of the player's row.
  int GetRankingInfosForTotalAgents(int top, int show, std::int64_t score);
  int GetActivityRankShowNum() const;
  // Fills the rows and then calls `done`; false when no rank event is in progress or a request is under way.
  bool PostActivityRankingInfos(int top, int show, Completion done);
  void CancelPostActivityRanking() { post_callback_ = nullptr; }
  void ClearRankingInfos() { ranking_infos_.clear(); }
  const std::deque<RankingInfo>& ranking_infos() const { return ranking_infos_; }
  const std::deque<RankingInfo>& GetRankingInfos() const { return ranking_infos(); }
  int GetRankingInfosSize() const { return static_cast<int>(ranking_infos().size()); }
  const RankingInfo* GetRankingInfo(int index) const;
  const RankingInfo* GetRankingUserInfo() const { return GetRankingInfo(GetRankingUserInfoIndex()); }
  int GetRankingUserInfoIndex() const;

  // Rows of real players from the remote database. Switched off: the game always shows agents.

  bool CheckRealRankingLimit() const { return false; }
  // `done` is told whether the rows are remote ones; otherwise they are built from the agents.
  void UpdateRunningRannkPlayers(int top, int show, std::int64_t lowest_score, std::int64_t score, Completion done,
                                 const std::function<std::string(const std::string&)>& photo);
  // Empty for an id that is not fit to be a file name.
  static std::string GetActivityUserPhotoPath(const std::string& user_id);

 private:
  enum class EState : int { kNull = 0, kActive = 1, kStop = 2, kReward = 3 };

  EState rank_state() const { return rank_state_; }
  // Where the player's row lies among the agents' rows, before they are cut down; -1 before they are built.
  std::int64_t user_ranking_index() const { return user_ranking_index_; }
  bool is_posting() const { return is_posting_; }
  const Completion& post_callback() const { return post_callback_; }
  // The agents have changed since they were last written; writing waits until `save_time` reaches the interval.
  bool is_need_save() const { return is_need_save_; }
  bool is_save_enable() const { return is_save_enable_; }
  float save_time() const { return save_time_; }

  static constexpr const char* kDatabasePath = "activity_rank";

  void ForgetEvent();
  // Adds the agents that have scored, best first, ranked around the player's score and cut down to the medal places
  // and a window, then the player's row; answers the player's index in them. The caller empties the list first.
  int GetRunningRankAgents(std::deque<RankingInfo>& rows, std::int64_t score, int top, int show);
  std::deque<RankingInfo> GetRunningRankAgentLessThanScore(std::int64_t score) const;
  void PushRankingInfo(int top, const std::string& user_id, const std::string& name, std::int64_t score, int ranking);
  void FilterRankingInfosForUser(int top, int show);
  void PostRankingInfosComplete(int top, int show, std::int64_t lowest_score);

  InfoMap<RankPlayerInfo> rank_player_infos_;
  EState rank_state_ = EState::kNull;
  int cur_activity_id_ = 0;
  std::int64_t user_cur_ranking_ = 0;

  std::deque<RankingInfo> ranking_infos_;
  std::int64_t user_ranking_index_ = -1;
  bool is_posting_ = false;
  Completion post_callback_;

  bool is_need_save_ = false;
  bool is_save_enable_ = true;
  float save_time_ = 0;
  engine::Lifetime lifetime_;
};
