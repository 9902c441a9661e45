#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"

class FunctionPropInfo;
enum class ELevelConditionType : int;
enum class ELevelProgressType : int;
enum class EUserLevelsFlowType : int;

// Every level, and the one door through which plays are reported: EnterLevel, then PassLevel, FailedLevel or
// QuitLevel, then ExitLevel. It keeps the streaks and the levels flow, the measure of how well the player is doing
// that drives the adaptive difficulty.
class LevelList {
 public:
  LevelList() = default;
  LevelList(const LevelList&) = delete;
  LevelList& operator=(const LevelList&) = delete;
  ~LevelList() { Clear(); }

  bool Initialize();
  void Clear();
  void Reset();
  void ReadLevelsInfo();
  void SaveLeveslInfo() const;
  void ReadLevelsGlobalInfo();
  void SaveLevelsGlobalInfo() const;
  bool CheckLevelsNeedDiscover(const std::string& remote) const;

  // `update_index` moves the level that the chapter proposes. Null when the level cannot be played.
  LevelInfo* EnterLevel(int cls_id, ELevelProgressType grade, bool update_index);
  void ReenterLevel(int cls_id);
  void PassLevel(int cls_id, ELevelProgressType grade, int income, bool update_index);
  void FailedLevel(int cls_id, ELevelProgressType grade, int reached, int best_food_income);
  void QuitLevel(int cls_id, ELevelProgressType grade);
  void ExitLevel();

  void RecordUsedPropId(const FunctionPropInfo& prop);
  const std::vector<int>& used_prop_ids() const { return used_prop_ids_; }
  void GetUserdPropIds(std::vector<int>& out) const { out = used_prop_ids(); }
  void ClearUsedPorpIds() { used_prop_ids_.clear(); }

  LevelInfo* level(int cls_id) const { return levels_.Find(cls_id); }
  LevelInfo* level(int chapter_id, int level_id) const;
  LevelInfo* GetLastLevel() const;
  int GetLastLevelGrade2FeatureParamIndex() const;
  LevelInfo* GetCurProgressLevel() const;
  int GetLevelsTotalStars() const;
  int GetAllLevelsLeftKeys() const;
  // The upgrade or booster that would help with the level played last.
  GameItemEntry GetRecommendObj() const;

  bool IsContinuousSuccess() const { return streaks_.success > 1; }
  bool IsContinuousFailed() const { return streaks_.failed > 1; }
  bool IsContinuousQuit() const { return streaks_.quit > 1; }
  int continuous_success_count() const { return streaks_.success; }
  int continuous_failed_count() const { return streaks_.failed; }
  int continuous_quit_count() const { return streaks_.quit; }
  // Plays won.
  int total_play_level_count() const { return total_play_level_count_; }

  int last_play_map_id() const { return run_.map_id; }
  void set_last_play_map_id(int id) { run_.map_id = id; }
  int last_play_chapter_id() const { return run_.chapter_id; }
  int last_play_level_id() const { return run_.level_id; }
  ELevelProgressType last_play_level_grade() const { return run_.grade; }
  ELevelConditionType last_play_failed_condition() const { return run_.failed_condition; }
  void set_last_play_failed_condition(ELevelConditionType condition) { run_.failed_condition = condition; }
  // Minutes spent in levels.
  int game_level_duration() const { return run_.minutes_played; }
  void set_game_level_duration(int minutes) { run_.minutes_played = minutes; }
  int onece_game_enter_level_count() const { return run_.entries; }

  int user_levels_flow() const { return user_levels_flow_; }
  int GetUserLevelsFlowMin() const;
  int GetUserLevelsFlowMax() const;
  bool IsUserLevelsFlowLess() const { return user_levels_flow_ <= GetUserLevelsFlowMin(); }
  bool IsUserLevelsFlowMore() const { return user_levels_flow_ >= GetUserLevelsFlowMax(); }
  void UpdateUserLevelsFlow(const LevelInfo& level, ELevelProgressType grade, EUserLevelsFlowType type, bool save);
  void ResetLevelsFlow(bool save);
  void ResetLevelsDifficultyDegree();

  // The gift that a won level may leave, to be had for a video.
  bool CheckAdGiftGot();
  bool is_ad_gift() const { return is_ad_gift_; }
  bool HasAdGift() const { return is_ad_gift(); }
  void GetAdGiftReward() { is_ad_gift_ = false; }
  void DiscardAdGiftReward();

 private:
  struct Streaks {
    int success = 0;
    int failed = 0;
    int quit = 0;
  };

  // The level entered last, and the totals of this run.
  struct RunState {
    std::string enter_level_date;
    int map_id = 0;
    int chapter_id = 0;
    int level_id = 0;
    ELevelProgressType grade = ELevelProgressType::kLocked;
    ELevelConditionType failed_condition{};
    int minutes_played = 0;
    int entries = 0;
  };

  InfoMap<LevelInfo> levels_;
  Streaks streaks_;
  RunState run_;
  int total_play_level_count_ = 0;
  int user_levels_flow_ = 0;
  bool is_ad_gift_ = false;
  std::vector<int> used_prop_ids_;
};
