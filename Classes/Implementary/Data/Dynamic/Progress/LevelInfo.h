#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Engine/Base/Ref.h"

class ChapterInfo;
class GameItemEntry;
class StaticLevel;
class StaticRes;
enum class EFunctionPropId : int;
enum class EGameObjectType : int;
enum class ELevelConditionType : int;
enum class ELevelLimitType : int;
enum class ELevelObjectiveType : int;

// The player's state of one level, and what the level asks at each grade. A level is played at the grade above its
// progress; one of its grades wins a key for the map. It has two numbers: the class id is its row in the level table,
// the level id its place in the chapter. Plays are reported through LevelList, which also saves.
class LevelInfo : public engine::Ref {
 public:
  // The level that a chapter opens with.
  static constexpr int kFirstLevelId = 1;

  static LevelInfo* Create(int cls_id);
  bool Init(int cls_id);
  void Reset();
  void ResetCurGradeInfo();

  const StaticLevel& static_level() const { return *static_level_; }
  int cls_id() const;
  int level_id() const;
  int chapter_id() const;

  ELevelProgressType cur_progress() const { return cur_progress_; }
  void set_cur_progress(ELevelProgressType progress) { cur_progress_ = progress; }
  int highest_income() const { return highest_income_; }
  void set_highest_income(int income) { highest_income_ = income; }
  int cur_grade_failed_count() const { return cur_grade_failed_count_; }
  void set_cur_grade_failed_count(int count) { cur_grade_failed_count_ = count; }
  int cur_grade_revive_count() const { return cur_grade_revive_count_; }
  void set_cur_grade_revive_count(int count) { cur_grade_revive_count_ = count; }
  // Near misses.
  int cur_grade_edged_count() const { return cur_grade_edged_count_; }
  void set_cur_grade_edged_count(int count) { cur_grade_edged_count_ = count; }
  int cur_play_revive_count() const { return cur_play_revive_count_; }
  bool is_replay() const { return is_replay_; }
  void set_is_replay(bool replay) { is_replay_ = replay; }
  // Set by a pass, until a screen has animated it and calls the Trigger.
  bool is_new_grade() const { return is_new_grade_; }
  void TriggerNewGrade() { is_new_grade_ = false; }
  bool is_key_get() const { return is_key_get_; }
  void TriggerGetKey() { is_key_get_ = false; }

  // Progress.

  bool IsLevelClose() const { return cur_progress_ == ELevelProgressType::kClosed; }
  bool IsLevelLock() const { return cur_progress_ == ELevelProgressType::kLocked; }
  bool IsLevelUnlock() const { return cur_progress_ >= ELevelProgressType::kUnlocked; }
  bool IsLevelOncePass() const { return cur_progress_ > ELevelProgressType::kUnlocked; }
  bool IsLevelProgressMin() const { return cur_progress_ == ELevelProgressType::kUnlocked; }
  bool IsLevelProgressMax() const { return cur_progress_ == ELevelProgressType::kGrade3; }
  bool CanLevelGradeUp() const { return IsLevelUnlock() && cur_progress_ < ELevelProgressType::kGrade3; }
  bool CanLevelPlay() const { return CanLevelGradeUp() || is_replay_; }
  bool IsPassLevel(ELevelProgressType grade) const { return cur_progress_ >= grade; }
  // The grades passed, 0 to 3.
  int GetStars() const { return IsLevelOncePass() ? static_cast<int>(cur_progress_) : 0; }
  ELevelProgressType next_progress() const;
  // Still the old grade while a new one waits to be animated.
  ELevelProgressType GetDisplayProgress() const;
  bool IsCurPlayingRevived() const { return cur_play_revive_count_ > 0; }
  static int LevelGrade2FeatureParamIndex(ELevelProgressType grade);

  bool LevelOpen();
  bool LevelUnlock();
  // Hard and party levels never keep a grade; returns whether one was taken away.
  bool CheckCurProgress();
  bool EnterLevel();
  void ReenterLevel() { cur_play_revive_count_ = 0; }
  void ReviveLevel();
  bool PassLevel(ELevelProgressType grade);
  // Returns whether the failure asked for the level to be eased.
  bool FailLevel(ELevelProgressType grade, int reached, int best_food_income);
  void CountCurGradeRevive() { ++cur_grade_revive_count_; }
  void CountCurGradeFailed(ELevelProgressType grade, int reached, int best_food_income);
  bool UpdateIncome(int income);

  // Keys.

  bool IsLevelExsitKey(ELevelProgressType grade) const;
  bool IsLevelGetKey(ELevelProgressType grade) const;
  bool CanLevelGetKey(ELevelProgressType grade) const;
  // The key is still to be won.
  bool HasKey() const;
  ELevelProgressType GetLevelKeyProgress() const;
  // The key has been won.
  bool IsLevelShouldGetKey() const;

  // Neighbours. The last level of a chapter is its own next level.

  ChapterInfo* GetChapterInfo() const;
  bool IsHardLevel() const;
  bool IsPartyLevel() const;
  LevelInfo* GetPreLevel() const;
  LevelInfo* GetNextLevel() const;
  int GetChapterLevelIndex() const;
  // Whether a player who has come this far is through that chapter.
  bool FinishesChapter(int other_chapter_id) const;

  // Adaptive difficulty. A positive degree makes the grade being climbed easier, a negative one harder.

  int cur_grade_difficulty_degree() const { return degree_; }
  void set_cur_grade_difficulty_degree(int degree) { degree_ = degree; }
  void ResetCurGradeDifficultyDegree() { degree_ = 0; }
  bool IsCurGradeDifficultyDegreeChange() const { return degree_ != 0; }
  bool IsCurGradeDifficultyIncrease() const { return degree_ < 0; }
  bool IsCurGradeDifficultyDecrease() const { return degree_ > 0; }
  int AmendCurGradeDifficultyDegreeFlow(int step) const;
  void TriggerCurGradeDifficultyDegree(int step);
  bool CheckCurGradeDifficultyDegreeFlow();
  bool CheckCurGradeDifficultyDegreeDecreaseForFailedNum(ELevelProgressType grade);

  // The table's values, shifted by the degree. A guest tips only during the fee duration of their patience.
  int GetLimit(ELevelProgressType grade) const;
  int GetMissionAppearTime(ELevelProgressType grade) const;
  float GetFullWaitingTime(ELevelProgressType grade) const;
  float GetFeeDuration(ELevelProgressType grade) const;
  float GetNoFeeDuration(ELevelProgressType grade) const;
  float GetFeeRate() const;
  int GetLimitStrategyValue(ELevelProgressType grade, int steps) const;
  int GetLimitCheck(ELevelProgressType grade, int value) const;

  // The objective.

  ELevelObjectiveType GetObjectiveType(ELevelProgressType grade) const;
  bool IsObjectiveTurnoverType(ELevelProgressType grade) const;
  bool IsObjectiveLoveType(ELevelProgressType grade) const;
  bool IsObjectiveDishType(ELevelProgressType grade) const;
  bool IsObjectiveComboType(ELevelProgressType grade) const;
  bool IsCurGradeObjectiveTurnoverType() const { return IsObjectiveTurnoverType(next_progress()); }
  bool IsCurGradeObjectiveLoveType() const { return IsObjectiveLoveType(next_progress()); }
  bool IsCurGradeObjectiveDishType() const { return IsObjectiveDishType(next_progress()); }
  bool IsCurGradeObjectiveComboType() const { return IsObjectiveComboType(next_progress()); }
  int GetObjective(ELevelProgressType grade) const;
  std::string GetObjectiveStr(ELevelProgressType grade) const { return std::to_string(GetObjective(grade)); }
  std::string GetObjectiveTips(ELevelProgressType grade) const;
  const StaticRes* GetObjectiveIconRes(ELevelProgressType grade) const;
  std::string GetObjectiveTitleStr(ELevelProgressType grade) const;

  // The limit.

  ELevelLimitType GetLimitType(ELevelProgressType grade) const;
  bool IsLimitDuration(ELevelProgressType grade) const;
  bool IsLimitGuest(ELevelProgressType grade) const;
  const StaticRes* GetLimitIconRes(ELevelProgressType grade) const;
  const StaticRes* GetLimitIconResBig(ELevelProgressType grade) const;
  std::string GetLimitForCoolDownTime(ELevelProgressType grade) const;
  std::string GetLimitForGuestNum(ELevelProgressType grade) const { return std::to_string(GetLimit(grade)); }
  std::string GetLimitTips(ELevelProgressType grade) const;

  // Extra conditions.

  ELevelConditionType GetConditionType(ELevelProgressType grade) const;
  // Whether the grade has this single condition, alone or with others.
  bool CheckCondition(ELevelProgressType grade, ELevelConditionType condition) const;
  bool IsNoCondition(ELevelProgressType grade) const;
  bool IsNoGuestGoneCondition(ELevelProgressType grade) const;
  bool IsNoDustbinUsedCondition(ELevelProgressType grade) const;
  bool IsNoFoodFailedCondition(ELevelProgressType grade) const;
  bool IsNoSubmitErrorCondition(ELevelProgressType grade) const;
  const StaticRes* GetConditionIconRes(ELevelProgressType grade) const;
  const StaticRes* GetConditionIconResBig(ELevelProgressType grade) const;
  // Only a grade with three conditions has an icon for each.
  const StaticRes* GetConditionIconResForIndex(ELevelProgressType grade, int index) const;
  std::string GetConditionTips(ELevelProgressType grade) const;

  // Guests and orders.

  void GetGuestIds(ELevelProgressType grade, std::vector<int>& role_ids) const;
  int GetMissionSize(ELevelProgressType grade) const;
  float GetMissionStartTime(ELevelProgressType grade) const;
  // No level makes an order wait for the one before it.
  bool IsMissionWaiting(ELevelProgressType /*grade*/, int /*order_index*/) const { return false; }
  bool IsLevelNeedRevive(ELevelProgressType grade) const;
  bool IsCurLevelNeedRevive() const { return IsLevelNeedRevive(next_progress()); }

  // Experience and income.

  // What the next pass brings.
  int GetLevelExp() const;
  std::string GetLevelExpStr() const { return std::to_string(GetLevelExp()); }
  // What the last pass brought.
  int GetCurRewardExp() const;
  int GetPassedLevelExp() const;
  int GetLevelIncome() const { return GetLevelIncome(cur_progress_); }
  int GetLevelIncome(ELevelProgressType grade) const;
  int GetCurReviveCost() const;

  // Names and analytics codes.

  std::string GetLevelName() const;
  std::string GetLevelCode() const;
  std::string GetLevelFullName() const;
  std::string GetLevelTitle() const;
  std::string GetAnalyticMapCode() const;
  std::string GetAnalyticChapterCode() const;
  std::string GetAnalyticLevelCode() const;

  // What would help. A target is an upgrade that the grade expects the player to own.

  GameItemEntry GetBaseFoodUnfulfilledTarget(ELevelProgressType grade) const;
  GameItemEntry GetMachineUnfulfilledTarget(ELevelProgressType grade) const;
  // Despite the name: true while some target is still open.
  bool IsFulfilAllTargets(ELevelProgressType grade) const;
  GameItemEntry GetWishLevelupObj(ELevelProgressType grade) const;
  GameItemEntry GetWishProp(ELevelProgressType grade) const;

 private:
  bool KeepsGrades() const { return !IsHardLevel() && !IsPartyLevel(); }
  bool IsTunable() const;
  void GradeUp(ELevelProgressType grade);
  EFunctionPropId GetSuitedProp(ELevelProgressType grade, bool fear_scorching) const;
  // The first open target of the kind, or of either kind when no kind is given; a target that has no shop item is
  // told at `where`, the walk that asks.
  GameItemEntry GetOpenTarget(ELevelProgressType grade, std::optional<EGameObjectType> kind,
                              std::source_location where) const;
  GameItemEntry GetWishTarget(ELevelProgressType grade) const;
  bool HasKnownObjective(ELevelProgressType grade) const;

  const StaticLevel* static_level_ = nullptr;
  ELevelProgressType cur_progress_ = ELevelProgressType::kClosed;
  int highest_income_ = 0;
  int cur_grade_failed_count_ = 0;
  int cur_grade_revive_count_ = 0;
  int cur_grade_edged_count_ = 0;
  int degree_ = 0;
  int cur_play_revive_count_ = 0;
  bool is_replay_ = false;
  bool is_new_grade_ = false;
  bool is_key_get_ = false;
};
