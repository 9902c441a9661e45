#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/GameObject/Level/EGameLevelDifficultType.h"
#include "Classes/Implementary/GameObject/MarkerFsm.h"
#include "Classes/Implementary/GameObject/Mission/MissionCallback.h"

class ChapterInfo;
class GameContent;
class GameFunctionProp;
class GameMakingFood;
class GameMenu;
class LevelInfo;
class MainFoodInfo;
class StaticRes;
enum class EActivitySubType : int;
enum class ELevelConditionType : int;
enum class ELevelLimitType : int;
enum class ELevelObjectiveType : int;
enum class ELevelProgressType : int;

// The level being played: its phase, limit, score, combo and conditions. There is one for the whole process, inside
// the registry. Entering fills the kitchen collections and leaving empties them; what was won stays here until the map
// pays it. The class is spread over GameLevel.cpp (life cycle), GameLevelTick.cpp (limits, serving, combo),
// GameLevelConditions.cpp (conditions, revives), GameLevelResult.cpp and GameLevelDifficulty.cpp.
class GameLevel : public GameObject {
 public:
  GameLevel();
  static GameLevel* Create();

  virtual void InitLevel();
  void regist_level_fsm();
  void reset_level_fsm() { fsm_.Go(EState::kActive); }
  void Reset();
  void ResetActivityGoodsNum() { goods_ = {}; }

  // `saved_grade` is the grade already reached; the level is played one above it. Without `build_kitchen` the kitchen
  // and the unpaid rewards of the previous level stay.
  void EnterLevel(int chapter_id, int level_id, ELevelProgressType saved_grade, bool build_kitchen);
  void LevelStart(bool is_replay);
  void LevelPause();
  void LevelResume();
  void ExitLevel();
  void LevelReplay() { Send(EEvent::kReplay); }
  void LevelGoNext() { Send(EEvent::kNext); }
  void Tick(float dt);

  bool is_level_state_active() const { return fsm_.Is(EState::kActive); }
  bool is_level_state_enter() const { return fsm_.Is(EState::kEnter); }
  bool is_level_state_run() const { return fsm_.Is(EState::kRun); }
  bool is_level_state_pause() const { return fsm_.Is(EState::kPause); }
  bool is_level_state_over() const { return fsm_.Is(EState::kOver); }
  bool is_level_state_success() const { return fsm_.Is(EState::kSuccess); }
  bool is_level_state_faild() const { return fsm_.Is(EState::kFaild); }
  bool is_level_state_exit() const { return fsm_.Is(EState::kExit); }
  bool IsResultRunning() const { return is_level_state_over() || is_level_state_success() || is_level_state_faild(); }
  bool IsPlayOver() const { return IsResultRunning() || is_level_state_exit(); }
  // From the first guest until the level is over or a condition breaks. A pause does not clear it.
  bool is_running() const { return play_.is_running; }
  bool is_pause() const { return play_.is_pause; }

  // Null until a level has been entered; it outlasts ExitLevel.
  LevelInfo* level_info() const { return level_info_; }
  ELevelProgressType GetCurLevelPlayProgressType() const;
  bool IsHardLevel() const;
  bool IsActivityLevel() const;
  bool IsNeedUpdatePartyChapterCurIndex() const;
  // The first guest comes at once, alone, and the player is shown how to make the dish.
  bool OpensWithNewDish() const;
  void CheckPartyLevelSrc();
  void ResetPartyLevelSrc();

  // The level's row at the grade being played.
  float GetFullWaitingTime() const;
  float GetNoFeeDuration() const;
  float GetLevelMissionAppearTime() const;
  ELevelObjectiveType GetLevelObjectiveType() const;
  int GetLevelObjective() const;
  std::string GetLevelObjectiveStr() const;
  const StaticRes* GetLevelObjectiveIconRes() const;
  ELevelLimitType GetLevelLimitType() const;
  int GetLevelLimit() const;
  const StaticRes* GetLevelLimitIconRes() const;
  const StaticRes* GetLevelLimitIconResBig() const;
  std::string GetLevelLimitForCoolDownTime() const;
  std::string GetLevelLimitForGuestNum() const;
  ELevelConditionType GetLevelConditionType() const;
  bool IsLevelNoCondition() const;
  bool IsLevelConditionNoGuestGone() const;
  bool IsLevelConditionNoUseDustbin() const;
  bool IsLevelConditionNoFoodScorch() const;
  bool IsLevelConditionNoSubmitError() const;
  bool IsLevelExsitCondition() const;
  const StaticRes* GetLevelConditionIconRes() const;
  const StaticRes* GetLevelConditionIconResBig() const;
  int LevelGrade2FeatureParamIndex() const;
  bool IsLevelObjectiveTurover() const;
  bool IsLevelObjectiveLove() const;
  bool IsLevelObjectiveDish() const;
  bool IsLevelObjectiveCombo() const;
  bool IsLevelDurationLimit() const;
  bool IsLevelLimitDuration() const { return IsLevelDurationLimit(); }
  bool IsLevelGuestLimit() const;
  bool IsLevelLimitGuest() const { return IsLevelGuestLimit(); }

  // The limit.
  float cur_limit_time() const { return play_.time_left; }
  int cur_limit_guest_num() const { return play_.guests_left; }
  bool IsFullfilLevelLimit() const;
  // Whether a guest sent `delay` seconds from now would come too late to be served.
  bool IsLevelDurationLimitSoon(float delay) const;
  // A guest has started to order.
  void UpdateGuestGone();
  // Beginners' guests never walk out.
  bool IsNoLimit() const;
  // A guest's walk between the door and the counter, on average, as a share of the screen's width.
  static constexpr float kAverageWalkShare = 0.6f;
  std::string GetLevelLimitStr() const;

  // Offers a dish to the waiting guests and returns the order that took it. `on_served` runs at once, `on_delivered`
  // when the dish has vanished from the bubble.
  GameFoodMission* FinishFood(GameMakingFood* slot, int main_food_id, const MissionCallback& on_served,
                              const MissionCallback& on_delivered);
  void UpdateCurObjective(GameFoodMission* mission);
  void CountFoods(GameFoodMission* mission, int place);
  void CountTotalFoods(GameFoodMission* mission, int place);
  void CountTotalDrink(GameMakingFood* slot, GameFoodMission* mission, int place);
  void CountTotalGuest(GameFoodMission* mission);

  // The combo. It pays from its third dish on, and is cashed at once at its fifth.
  static constexpr int kFirstPaidCombo = 3;
  static constexpr int kFullCombo = 5;
  bool CanCombo() const { return true; }
  bool CheckWaitingComboLimitForLevelType() const { return false; }
  bool CanWaitCombo(GameMakingFood* slot) const;
  bool IsShowComboTips() const;
  bool IsWorthOfComboNum() const;
  bool IsLessCombo() const;
  bool IsAllCombo() const;
  bool IsAlmostAllCombo() const;
  int GetCurComboValue() const;
  float GetComboTime() const;
  int GetCurComboDurationPrecent() const;
  int cur_combo_num() const { return play_.combo_num; }
  float cur_combo_duration() const { return play_.combo_time_left; }
  int cur_combo_coin() const { return play_.combo_coins; }

  // Conditions. CheckCondition reports a breach at `node`; true means the level has that condition and is stopping.
  bool CanConditionTrigger(ELevelConditionType type) const;
  bool CheckCondition(ELevelConditionType type, engine::Node* node);
  void HandleConditonTrigger();
  ELevelConditionType cur_failed_condition() const { return play_.failed_condition; }
  bool IsConditionFailed() const;
  bool IsConditionFailedForGuest() const;
  bool IsConditionFailedForDusbin() const;
  bool IsConditionFailedForBrazelo() const;
  bool IsConditionFailedForSubmit() const;

  // Revives.
  void HandleConditionReviveSuccess();
  void HandleConditionReviveFailed();
  void LevelConditionRevive() { Send(EEvent::kConditionRevive); }
  void LevelAddTime() { Send(EEvent::kAddTime); }
  void LevelAddGuest() { Send(EEvent::kAddGuest); }
  GameFunctionProp* GetLevelReviveProp() const;
  std::string GetLevelReviveTitleStr() const;
  std::string GetLevelReviveInfoStr() const;
  std::string GetLevelReviveConditionTitleStr() const;
  std::string GetLevelReviveConditionInfoStr() const;
  std::string GetLevelReviveLimitTitleStr() const;
  std::string GetLevelReviveLimitInfoStr() const;
  std::string GetLevelReviveLimitStr() const;
  std::string GetLevelReviveConditionStr() const { return "-1"; }

  void TriggerSugarProp();
  void FinishSugarProp();

  // The end of play.
  bool CheckLevelOver();
  void LevelOver();
  bool CheckLevelResult();
  void LevelSuccess();
  void LevelFaild(bool on_condition);

  // The objective.
  bool IsFullfilLevelObjective() const;
  int GetLevelCurProgress() const;
  // In percent; it goes on past 100.
  float GetLevelProgress() const;
  // In tenths of the objective, 0 to 10.
  int GetLevelProgressForParamValue() const;
  std::string GetLevelCurProgressStr() const;
  std::string GetLevelObjectiveProgressStr() const;
  std::string GetLevelProgressStr() const;
  int cur_turnover() const { return play_.turnover; }
  int cur_love() const { return play_.love; }
  int GetTurnover() const { return play_.turnover + play_.combo_coins + play_.hard_reward_coins; }
  int GetTotalReward() const { return GetTurnover(); }
  int NativeTurnover() const { return play_.turnover + play_.hard_reward_coins - GetPropReward(); }
  int GetPropReward() const;
  int GetLoveReward() const { return play_.love; }
  std::string GetComboRewardStr() const;
  std::string GetPropRewardStr() const;
  std::string GetLoveRewardStr() const;
  const StaticRes* GetLevelCoinRes() const;
  // Advances by at most one reward step of a hard level.
  bool CheckHardLevelReward();
  int GetHardLevelRewardCoins() const;
  int GetCurActivityGoodsNum() const;
  bool ExsitActivityGoodsNum() const { return GetCurActivityGoodsNum() > 0; }

  // What was won and not yet paid. GetLevelReward pays it, on the map. It is stored with the win, so that a start after
  // a kill has the map pay it, once.
  int level_reward_income() const { return reward_income_; }
  void set_level_reward_income(int income);
  int level_reward_exp() const { return reward_exp_; }
  int level_ad_income() const { return ad_income_; }
  bool CanGetLevelIncomeReward() const { return reward_income_ > 0; }
  bool IsExistAdIncome() const { return reward_income_ > 0; }
  bool CanGetLevelExpReward() const { return reward_exp_ > 0; }
  void HandleAdIncome();
  int GetLevelFinalIncome() const { return reward_income_ + ad_income_; }
  bool GetLevelReward();
  // At start: takes back what the last run won and did not live to be paid.
  void RestoreUnpaidReward();
  // Each combo tells the chapter tasks as it is cashed, so the end of play has none left to tell.
  void CountComboChapterWork() {}
  void CountLoveChapterWork();

  // The setting outlasts the level.
  EGameLevelDifficultType difficult_type() const { return difficult_type_; }
  void SetDifficulty(EGameLevelDifficultType type) { difficult_type_ = type; }
  void SetDefaultDifficulty() { SetDifficulty(EGameLevelDifficultType::kDefault); }
  bool IsDefaultDifficulty() const { return difficult_type_ == EGameLevelDifficultType::kDefault; }
  // Appends at most `count` dishes.
  void GetScarceMainFoods(std::vector<MainFoodInfo*>& foods, int count, EGameLevelDifficultType type) const;

 private:
  enum class EState { kActive, kEnter, kRun, kPause, kOver, kSuccess, kFaild, kExit, kCount };
  enum class EEvent { kConditionRevive, kAddTime, kAddGuest, kReplay, kNext };

  // What one play of a level counts; Reset starts it afresh.
  struct Play {
    bool is_running = false;
    bool is_pause = false;
    int turnover = 0;
    int love = 0;
    int love_reported = 0;
    int dishes = 0;
    float time_left = 0;
    int guests_left = 0;
    int combo_coins = 0;
    int combo_num = 0;
    float combo_time_left = 0;
    int hard_reward_step = -1;
    int hard_reward_coins = 0;
    ELevelConditionType failed_condition{};
    std::set<ELevelConditionType> broken_conditions{};
  };

  void Send(EEvent event);
  void level_event_conditionrevive();
  void level_event_addtime();
  void level_event_addguest();
  void level_event_replay();
  void level_event_next();

  ChapterInfo* chapter_info() const;
  ELevelProgressType grade() const { return GetCurLevelPlayProgressType(); }
  template <typename Result>
  Result AtGrade(Result (LevelInfo::*query)(ELevelProgressType) const) const;
  // Runs `step` on the current screen after a delay, unless this play has ended by then.
  void Later(float seconds, engine::Callback step);
  void ResetLimit();
  void BuildKitchen(int chapter_id);
  static void MarkNewItems(int chapter_id);
  static void ResetKitchen();
  static void ClearKitchen();
  static void FreezeKitchen();
  static void ThawKitchen(bool sugar);
  void RestartFromHud(bool is_replay);
  // The HUD and the kitchen each show a turn of play their way; either may be off the screen.
  static void TellScreens(void (GameMenu::*hud_shows)(), void (GameContent::*kitchen_shows)());
  void OpenDoors();
  void WinAtOnce();

  void TickCombo(float dt);
  void StepCombo();
  void CashCombo();
  void CountGoods(EActivitySubType kind, engine::Node* from);

  void ShowConditionTip(ELevelConditionType type, engine::Node& node);
  void UndoBreach();
  void RunAgain();
  // Play goes on with the limit that was bought.
  void ReviveLimit(void (GameMenu::*hud_shows)(), void (GameContent::*kitchen_shows)());

  void CountSuccessChapterWorks(int total_reward);
  void CollectSuccessFeatures(bool was_replay);
  void PayIncomeAndExp();
  // Stores what waits to be paid, or that nothing does.
  void KeepUnpaidReward() const;
  void AddEventProgress();

  MarkerFsm fsm_;
  LevelInfo* level_info_ = nullptr;
  int saved_grade_ = -1;
  Play play_;
  engine::Lifetime play_lifetime_;
  int reward_income_ = 0;
  int reward_exp_ = 0;
  int ad_income_ = 0;
  EGameLevelDifficultType difficult_type_ = EGameLevelDifficultType::kDefault;
  // Combos, guests, dishes and drinks of this play, for the goods events: by EActivitySubType, from 1.
  std::array<int, 4> goods_{};
};
