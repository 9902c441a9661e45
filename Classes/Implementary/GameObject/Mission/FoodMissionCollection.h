#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"

// The orders of the level being played. It walks them as a ring, sends them to the free places at the counter one
// appear time apart, and hands a served dish to the least patient guest who wants it.
class FoodMissionCollection : public engine::Ref {
 public:
  // The level's hooks.
  void EnterLevel();
  void StartLevel();
  // With `sugar` the guests already at the counter keep moving, and only those on their way are frozen.
  void PauseLevel(bool sugar);
  void ResumeLevel(bool sugar);
  void MarkSugarMissions();
  void RelieveSugarMissions();
  void EndLevel();
  void ExitLevel();
  void ReplayLevel();
  void GoNextLevel();
  void ReviveLevel();
  bool MissionTick(float dt);

  bool InitFoodMissions(int count, bool skip_ready);
  void ClearFoodMissions();
  int ResetFoodMissions();
  void StopAllMissions();
  void RandomSortMission(bool rebuild);

  // Sends orders to all free places; with `first` the first of them comes without delay.
  bool RunNextMissions(bool first);
  bool DirectAppearNextMission(int count, bool animate);
  // Picks at most `count` orders from `start` on and returns the index to go on from.
  int GetNextMissions(int start, int count, std::vector<GameFoodMission*>& picked, bool first);
  void CheckCompleteMission(GameFoodMission* mission);
  bool NeedMissionWaiting(GameFoodMission* mission) const;
  void PauseRunNext();
  void ResumeRunNext();
  void ResetCurDelayTime() { cur_delay_time_ = 0; }
  float cur_delay_time() const { return cur_delay_time_; }

  GameFoodMission* FinishFood(GameMakingFood* slot, int main_food_id, const MissionCallback& on_match,
                              const MissionCallback& on_shown);
  // Least patient first. A `base_food_id` other than 0 keeps only the orders that contain it.
  void GetRunningMissionsForWaitingTime(std::vector<GameFoodMission*>& missions, bool skip_refilling,
                                        int base_food_id) const;
  void GetRunningMissionsFoods(std::vector<MainFoodInfo*>& foods, bool skip_refilling, int base_food_id) const;
  int GetRunningMissionsFoodNum() const;
  int GetCurMachineMissionFoodsNum(GameMachine* machine) const;
  bool ExsitFoodMissionTimeLow(GameMakingFood* slot) const;

  // The orders at the counter, in position order.
  std::vector<GameFoodMission*> GetPosMissions() const;
  GameFoodMission* GetPosMission(EFoodMissionPosType pos) const;
  GameFoodMission* GetOnePosMission() const;
  GameFoodMission* GetTimeGonePosMission() const;
  // The guest most in need of a cake.
  GameFoodMission* GetTimeLowestPosMission() const;
  int GetPosTypeMissionsNum() const { return static_cast<int>(GetPosMissions().size()); }
  int GetFreePosTypeMissionsNum() const { return kFoodMissionPosCount - GetPosTypeMissionsNum(); }
  int GetRunningPosTypeMissionsNum() const;
  int GetNotRunningPosTypeMissionsNum() const;
  int GetActivePosTypeMissionsNum() const { return GetRunningPosTypeMissionsNum() + GetNotRunningPosTypeMissionsNum(); }
  EFoodMissionPosType GetRandomFreePosType() const;
  bool IsAllPosMissionOver() const;
  bool IsCurMissionsFree() const;
  bool IsCurMissionsBusy() const;
  bool IsMissionUseCake(const GameFoodMission* mission) const;
  void RecoverPosMissionTime();
  bool CheckNewFoodTutor();

  GameFoodMission* AddMission();
  void RemoveMission(GameFoodMission* mission);
  void GetGameMissions(std::vector<GameFoodMission*>& missions) const;
  const std::vector<engine::RefPtr<GameFoodMission>>& game_missions() const { return game_missions_; }
  int game_mission_size() const { return static_cast<int>(game_missions().size()); }
  GameFoodMission* game_mission(int index) const;
  GameFoodMission* pre_game_mission(int index, bool ring) const;
  GameFoodMission* next_game_mission(int index, bool ring) const;
  int game_mission_index(const GameFoodMission* mission) const;
  int cur_progress_index() const { return cur_progress_index_; }
  GameFoodMission* GetCurProgressMission() const { return game_mission(cur_progress_index_); }
  bool IsCurProgressIndexMax() const { return cur_progress_index_ >= game_mission_size(); }
  void GetFreeMissions(std::vector<GameFoodMission*>& missions) const;
  GameFoodMission* GetNextRandomMission() const;

 private:
  std::vector<GameFoodMission*> PickNextMissions(int count, bool first);
  // A previous order that is missing is logged at `where`.
  bool MustWaitForPrevious(int index, bool may_skip_queue, std::source_location where);
  void ScheduleComeIn(GameFoodMission& mission);
  void HalvePatience();

  int cur_progress_index_ = -1;
  // Seconds until the last scheduled guest comes in; down to minus the appear time.
  float cur_delay_time_ = 0;
  std::vector<engine::RefPtr<GameFoodMission>> game_missions_;
  std::string mission_time_info_;
};
