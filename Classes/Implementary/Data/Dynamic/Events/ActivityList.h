#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"

class ChapterInfo;
class LevelInfo;
enum class EActivitySubType : int;
enum class EActivityType : int;

// Every timed event. Similar events exclude each other, so lives are checked in an order of priority: big parties,
// other parties, then levels, rank and goods events. It also knows which party's level is being played.
class ActivityList {
 public:
  bool Initialize();
  void Clear();
  void Tick(float seconds);
  void ReadActivities();
  void SaveActivities() const;
  void CheckActivityLife();

  ActivityInfo* activity(int id) const { return activities_.Find(id); }
  const std::vector<ActivityInfo*>& activities() const { return activities_.all(); }
  // Those that append to a list take the caller's, which they do not empty first.
  void GetPriorityActivities(std::vector<ActivityInfo*>& activities) const;
  void GetAllParties(std::vector<ActivityInfo*>& parties) const;
  bool HasLife(EActivityType type, bool running_only) const;

  // The first of a kind that is in progress.
  ActivityInfo* GetProgressActivity(EActivityType type) const;
  ActivityInfo* GetProgressLevelsActivity() const;
  // Without `goods_only` a rank event counts too.
  ActivityInfo* GetProgressGoodsActivity(bool goods_only) const;
  ActivityInfo* GetProgressRankActivity() const;
  ActivityInfo* GetProgressSingleParty() const;
  ActivityInfo* GetProgressBranchParty() const;
  ActivityInfo* GetProgressMultipleParty() const;
  void GetProgressSingleParties(std::vector<ActivityInfo*>& parties) const;
  // The party of a map, in progress or not.
  ActivityInfo* GetProgressParty(int map_id) const;
  ActivityInfo* GetProgressSingleParty(int map_id) const;

  ActivityInfo* GetCanRewardActivity(EActivityType type) const;
  ActivityInfo* GetRunningActivity() const;
  bool ExistRunningPartyAtivities() const;
  bool ExsitRunningSimilarActivity(const ActivityInfo* activity) const;
  ActivityInfo* GetComingBigParty(int hours = ActivityInfo::kBigPartyNoticeHours,
                                  int levels = ActivityInfo::kBigPartyLevels);
  // Leaves out one similar to an event that the list holds already.
  void GetComingActivityAfterLevels(std::vector<ActivityInfo*>& coming, int levels);
  ActivityInfo* GetRunningGiftActivity(bool two_packs) const;
  // Checks every life, and returns one that the player has not joined.
  ActivityInfo* CheckNewRunningActivity();
  void CheckLifeRunningActivities(std::vector<ActivityInfo*>& activities);

  // `sort` gives the order of the side buttons on the map.
  void GetRunningActivities(std::vector<ActivityInfo*>& running, bool sort) const;
  // -1 for no event, or one that is not running.
  int GetRunningActivitySortIndex(ActivityInfo* activity) const;
  int GetRunningActivityNum() const;
  void ClearActivitySortIndex();

  void GetActivityRoleIds(std::vector<int>& ids) const;
  void CheckActivityNotification() const;
  bool CheckActivityResourcePath() const;

  bool CanAddActivityProgress(EActivityType type) const;
  bool AddActivityProgress(EActivityType type, EActivitySubType sub_type, int amount);
  bool AddPartyProgress(ActivityInfo* party);

  int cur_play_party_id() const { return cur_play_party_id_; }
  ActivityList& set_cur_play_party_id(int id) {
    cur_play_party_id_ = id;
    return *this;
  }
  bool IsCurPlayParty() const { return cur_play_party_id_ != 0; }
  ActivityInfo* GetCurPlayParty() const { return activity(cur_play_party_id_); }
  LevelInfo* GetCurPlayPartyProgressLevel(const ChapterInfo* chapter) const;

  // Main-line parties of one kind and one slot form a group, whose members take turns.

  // A null party stands for every main-line party, as if they were all one group.

  // The others of its group.
  void GetMainLineSingleParties(std::vector<ActivityInfo*>& parties, const ActivityInfo* party) const;
  // Its whole group, itself included.
  void GetMainLineSimilarSingleParties(std::vector<ActivityInfo*>& parties, const ActivityInfo* party) const;
  ActivityInfo* GetNotPlayedMainLineSingleParty(const ActivityInfo* party) const;
  bool HasNotPlayedMainLineSingleParty(const ActivityInfo* party) const;
  // The main-line parties of a group already played, so that the next one offered is a new one.
  const std::vector<int>& played_main_line_single_parties() const { return played_main_line_single_parties_; }
  bool ExistPlayedMainLineSingleParty(int id) const;
  // Does nothing for null or for a party that is not a main-line one.
  void AddPlayedMainLineSingleParty(const ActivityInfo* party);
  // Lets its whole group begin again, and forgets the ids that are no main-line party any more.
  void RemovePlayedMainLineSingleParty(const ActivityInfo* party);
  void ResetPlayedMainLineSingleParty();
  void ReadPlayedMainLineSingleParty();
  void SavePlayedMainLineSingleParty() const;

 private:
  std::vector<ActivityInfo*> PriorityOrder() const;
  ActivityInfo* FindNotPlayed(const std::vector<ActivityInfo*>& parties) const;
  std::vector<ActivityInfo*> OfType(EActivityType type) const;

  InfoMap<ActivityInfo> activities_;
  std::vector<int> played_main_line_single_parties_;
  int cur_play_party_id_ = 0;
};
