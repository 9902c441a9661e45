#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Ref.h"

class ActivityInfo;
class RankPlayer;

// An agent waits once after its activation, and then goes online and offline in turn.
enum class ERankPlayerState : int { kUnActive = 0, kActive = 1, kOnline = 2, kOffline = 3 };

// An agent: one simulated opponent in the rank event. While online it passes a level at fixed intervals, and it plays
// on while the game is closed: reading it back walks it through the time that has passed.
class RankPlayerInfo : public engine::Ref {
 public:
  static RankPlayerInfo* Create(int id);
  bool Init(int id);
  // Keeps the level counts, so that the pass rate runs on from event to event.
  void Reset();
  void Tick(float seconds);

  const RankPlayer& rank_player() const { return *rank_player_; }
  const std::string& GetPlayerName() const;
  ActivityInfo* GetActivityInfo() const;

  ERankPlayerState cur_state() const { return cur_state_; }
  void set_cur_state(ERankPlayerState state) { cur_state_ = state; }
  std::int64_t cur_score() const { return cur_score_; }
  void set_cur_score(std::int64_t score) { cur_score_ = score; }
  const std::string& life_stamp_time_record() const { return life_stamp_; }
  void set_life_stamp_time_record(const std::string& stamp) { life_stamp_ = stamp; }
  const std::string& level_stamp_time_record() const { return level_stamp_; }
  void set_level_stamp_time_record(const std::string& stamp) { level_stamp_ = stamp; }
  int total_level_num() const { return total_level_num_; }
  void set_total_level_num(int count) { total_level_num_ = count; }
  int success_level_num() const { return success_level_num_; }
  void set_success_level_num(int count) { success_level_num_ = count; }
  float state_left_time() const { return state_left_time_; }
  float level_left_time() const { return level_left_time_; }

  bool IsUnActive() const { return cur_state_ == ERankPlayerState::kUnActive; }
  bool IsActive() const { return cur_state_ == ERankPlayerState::kActive; }
  bool IsOnline() const { return cur_state_ == ERankPlayerState::kOnline; }
  bool IsOffline() const { return cur_state_ == ERankPlayerState::kOffline; }
  bool IsRunning() const { return IsOnline() || IsOffline(); }
  bool HasScore() const { return cur_score_ > 0; }

  void Active();
  // Activates an inactive agent as of `stamp`.
  bool CheckForceActive(const std::string& stamp);
  void BeOnline();
  void BeOffline();
  void LevelPass();
  // Books levels: all of them score while the agent is below its target pass rate, otherwise none.
  void GetScore(int levels);
  int GetLevelAbilityScore() const;
  float GetLevelPassRate() const;
  // Catches up with the clock; returns whether there is something to save.
  bool CheckTimeRecord();
  // The catch-up of each state. A period with a life stamp is counted from it, and `seconds` is not read; the walk
  // enters the next period with the life stamp empty, the period having begun `seconds` ago. Each goes on through
  // the periods that are over to the one that holds now, and answers whether levels were passed or the clock began
  // again.
  bool CheckActive(long seconds);
  bool CheckOnline(long seconds);
  bool CheckOffline(long seconds);
  // Books the levels of `seconds` online; false when the time holds no whole level.
  bool CheckLevelPass(long seconds);

 private:
  int GetPeriodLength() const;
  void BeginPeriod(ERankPlayerState state, int seconds_ago);
  // The part of this online period whose levels are booked already.
  int GetSecondsPaid() const;
  bool WalkPeriods(long seconds);
  // The walk's own steps, which take the seconds by reference (the public forms take them by value): true when the
  // period is over, the agent then being in the next one, which began `elapsed` seconds ago. An online period books
  // its levels, less the `seconds_paid` booked already.
  bool CheckOnline(int& elapsed, int seconds_paid, bool& has_played);
  bool CheckOffline(int& elapsed);
  bool EndPeriod(int& elapsed, int length, ERankPlayerState next);

  const RankPlayer* rank_player_ = nullptr;
  ERankPlayerState cur_state_ = ERankPlayerState::kUnActive;
  std::int64_t cur_score_ = 0;
  std::string life_stamp_;   // When the current period began.
  std::string level_stamp_;  // When the last level was passed.
  int total_level_num_ = 0;
  int success_level_num_ = 0;
  float state_left_time_ = 0;
  float level_left_time_ = 0;
};
