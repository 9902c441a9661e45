#pragma once

#include <memory>
#include <vector>

#include "Classes/Implementary/GameObject/MarkerFsm.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Ref.h"

namespace engine {
struct Acceleration;
}

class ActivityManager;
class BaseFoodCollection;
class BaseState;
class ChapterInfo;
class DecorationCollection;
class EconomyManager;
class FoodMissionCollection;
class FunctionPropCollection;
class GameLevel;
class LevelDataGenerator;
class LevelInfo;
class MachineCollection;
class MakingFoodCollection;
class MonsterCollection;
class PropCollection;
class RoleCollection;
class StaticGambling;
class TutorManager;
enum class DayWorkLogicType : int;
enum class EAchievementType : int;
enum class EGamblingGroupType : int;
enum class EGamblingWeightType : int;
enum class EShopItemId : int;

// Where a level lies.
struct MapChapterLevelID {
  int map_id = 0;
  int chapter_id = 0;
  int level_id = 0;

  bool IsNotNull() const { return map_id != 0 && chapter_id != 0 && level_id != 0; }
};

// The run-time registry. It owns the running level, the kitchen collections and the managers for the whole process,
// remembers which chapter and level the player picked, drives the game tick, and chains the pop-ups that greet the
// player on the map (RuntimeInfoMapEnter.cpp, RuntimeInfoGates.cpp).
class RuntimeInfo : public engine::Ref {
 public:
  using Callback = engine::Callback;

  static RuntimeInfo& SharedRuntimeInfo();
  static RoleCollection& SharedRoleCollection() { return SharedRuntimeInfo().role_collection(); }
  static PropCollection& SharedPropCollection() { return SharedRuntimeInfo().prop_collection(); }
  static MonsterCollection& SharedMonsterCollection() { return SharedRuntimeInfo().monster_collection(); }
  static FoodMissionCollection& SharedFoodMissionCollection() { return SharedRuntimeInfo().food_mission_collection(); }
  static DecorationCollection& SharedDecorationCollection() { return SharedRuntimeInfo().decoration_collection(); }
  static EconomyManager& SharedEconomyManager() { return SharedRuntimeInfo().economy_manager(); }
  static GameLevel& SharedGameLevel() { return SharedRuntimeInfo().cur_level(); }
  static BaseFoodCollection& SharedBaseFoodCollection() { return SharedRuntimeInfo().basefood_collection(); }
  static MachineCollection& SharedMachineCollection() { return SharedRuntimeInfo().machine_collection(); }
  static MakingFoodCollection& SharedMakingFoodCollection() { return SharedRuntimeInfo().makingfood_collection(); }
  static LevelDataGenerator& SharedLevelDataGenerator() { return SharedRuntimeInfo().level_data_generator(); }
  static FunctionPropCollection& SharedFunctionPropCollection() {
    return SharedRuntimeInfo().function_prop_collection();
  }
  static TutorManager& SharedTutorManager() { return SharedRuntimeInfo().tutor_manager(); }
  static ActivityManager& SharedActivityManager() { return SharedRuntimeInfo().activity_manager(); }

  RoleCollection& role_collection();
  PropCollection& prop_collection();
  MonsterCollection& monster_collection();
  FoodMissionCollection& food_mission_collection();
  DecorationCollection& decoration_collection();
  EconomyManager& economy_manager();
  GameLevel& cur_level();
  BaseFoodCollection& basefood_collection();
  MachineCollection& machine_collection();
  MakingFoodCollection& makingfood_collection();
  LevelDataGenerator& level_data_generator();
  FunctionPropCollection& function_prop_collection();
  TutorManager& tutor_manager();
  ActivityManager& activity_manager();

  // Life of the application.
  bool Initialize();
  void PauseGame();
  void ResumeGame();
  void ExitGame();
  void Clear();
  void regist_game_fsm();
  void reset_game_fsm();
  // Every frame, in whichever state the game's state machine stands.
  void game_tick(float dt, BaseState* /*state*/);
  void game_replay_event(int /*event_id*/) {}

  bool is_draw_debug() const { return is_draw_debug_; }
  void set_is_draw_debug(bool draw) { is_draw_debug_ = draw; }
  bool is_pause() const { return is_pause_; }
  void set_is_pause(bool pause) { is_pause_ = pause; }
  bool is_real_loading() const { return is_real_loading_; }
  void set_is_real_loading(bool real) { is_real_loading_ = real; }
  bool is_just_close_popAd() const { return is_just_close_pop_ad_; }
  void set_is_just_close_popAd(bool closed) { is_just_close_pop_ad_ = closed; }

  // The selection. The level id is the level's number within the chapter; 0 means none for both.
  int cur_chapter_cls_id() const { return cur_chapter_cls_id_; }
  void set_cur_chapter_cls_id(int id) { cur_chapter_cls_id_ = id; }
  int cur_enter_level_id() const { return cur_enter_level_id_; }
  void set_cur_enter_level_id(int id) { cur_enter_level_id_ = id; }
  void ClearEnterChapterInfo();
  bool IsNoSelectChapter() const { return cur_chapter_cls_id_ == 0; }
  bool IsNoEnterLevel() const { return cur_enter_level_id_ == 0; }
  ChapterInfo* GetSelectChapterInfo() const;
  LevelInfo* GetEnterLevelInfo() const;
  void EnterLevel(int level_id);
  void ExitLevel();
  void GetEnterLevelKitchenLoadResIds(std::vector<int>& res_ids) const;

  bool IsGameSelectScreen() const;
  bool IsGamePlayScreen() const;
  // The level is neither paused nor over, and no tutorial has the stage.
  bool IsNormalPlaying();

  bool HanldeDayWork(DayWorkLogicType type, int key, int amount);
  void HandleAchievement(EAchievementType type, int amount);
  const StaticGambling* PlayGambling(EGamblingWeightType weight_type);
  EGamblingGroupType GetCurGamblingGoupType(int index) const;
  void HandleUnlockEffect(EShopItemId item_id);
  // The play screen calls these when it closes. Reset puts back the player's economy entries; the game view keeps
  // nothing in the registry, so ResetGameView has nothing to do.
  void Reset();
  void ResetGameView() {}
  // True on every fifth call, until the player has rated the game.
  bool IsNeedRate();

  void use_acc(const engine::Acceleration& sample);
  void stop_acc();
  bool is_shake(const engine::Acceleration& sample) const;

  // The chain that runs on every arrival at the map. Each link ends by running its continuation, at once or when the
  // pop-up it opened hands back.
  void HandleMapEnter(const Callback& done);
  void HandleLevelResult(const Callback& next);
  void HandlePlayerInfo(const Callback& next);
  void HandleActivityRecord(const Callback& next);
  void HandleMapEnterNormal(const Callback& done);
  void HandleLevelSuccessContinue(const Callback& done);
  void HandleLevelSuccessQuit(const Callback& done);
  void HandleLevelFailedQuit(const Callback& done);
  void HandleLevelPauseQuit(const Callback& done);
  void HandleLevelFailedPromote(const Callback& done);
  void HandleFindDayWorkPlace(const Callback& done);
  void HandleShowMapChapterWorkInfo(const Callback& done);
  void HandleSystemTips(const Callback& next);

  void FindEnterLevel(ChapterInfo* chapter);
  LevelInfo* FindActivityLevel(ChapterInfo* chapter);
  // Leads the player to the next key. Without `force` a due sign-in pop-up goes first.
  bool FindChapterLevelKey(bool key_flag, bool force);
  void FindDayWorkPlace();

  // Whether a pop-up is due; the map screen builds only those that are.
  bool CanShowDaySign() const;
  bool IsPlayerFulfilLevelUp();
  bool CanShowAdReward() const;
  bool CanShowFacebook() const;
  bool CanShowRate() const;
  bool CanShowNewUserGiftMenu() const;
  bool CanShowGiftDoubleMenu();
  bool CanShowGiftMenu();
  bool CanShowPiggyMenu() const;
  bool HasVersionUpdateWelcome() const;
  bool HasSpacialDayWelcome() const { return false; }
  bool HasWelcome() const { return HasVersionUpdateWelcome() || HasSpacialDayWelcome(); }
  bool IsShowLevelSelectMenu() const;
  // Whether losing or quitting the level just played costs energy.
  bool CanConsumeEnergy();

  // Gates. True: a pop-up opened and took the continuation over. False: nothing showed and nothing was run.
  bool CheckDaySignPop(const Callback& next);
  bool CheckChapterWorkTips(const Callback& next);
  bool CheckPlayerLevelUp(const Callback& next);
  bool CheckChapterUnlock(const Callback& next);
  bool CheckFreeCoins(const Callback& next);
  bool CheckFreeGift(const Callback& next);
  bool CheckFacebookMenu(const Callback& next);
  bool CheckRateMenu(const Callback& next);
  bool CheckNewUserGiftMenu(const Callback& next);
  bool CheckNewUserGiftMenuForShopStay(const Callback& next);
  bool CheckPiggyMenu(const Callback& next);
  bool CheckWelcomeMenu(const Callback& first, const Callback& second);
  // Either answer to its box restarts the game, so `next` is never run.
  bool CheckDatabaseDiscoverResult(const Callback& next);
  bool CheckMissPurchaseResult(const Callback& next);
  bool ConsumeEnergy(const Callback& next);

 private:
  struct Members;

  static constexpr double kNotSampling = -1.0;

  RuntimeInfo();
  ~RuntimeInfo() override;

  void ShowReturnPopAd();

  Callback AfterSystemTips(Callback then);
  Callback ThenFindKey(Callback first);
  Callback ThenPartyResult(Callback first);
  void RunBranch(const Callback& done);
  bool CheckOffers(const Callback& next);
  bool CheckOffersAfterWin(const Callback& next);
  void SelectLevelAfterWin();
  void OpenUpgradeAfterLoss();

  bool is_draw_debug_ = false;
  bool is_pause_ = false;
  bool is_real_loading_ = true;
  bool is_just_close_pop_ad_ = false;
  MarkerFsm game_fsm_;
  int rate_counter_ = 0;
  std::unique_ptr<Members> members_;
  int cur_chapter_cls_id_ = 0;
  int cur_enter_level_id_ = 0;
  // The device acceleration stored when sampling began, in units of gravity, and its timestamp in seconds.
  double acc_x_ = 0;
  double acc_y_ = 0;
  double acc_z_ = 0;
  double acc_timestamp_ = 0;
  // The stored sample's timestamp while sampling; kNotSampling otherwise.
  double acc_marker_ = kNotSampling;
  std::vector<EGamblingGroupType> gambling_groups_;
};

// Shortcuts to the running game and to the level in play, as User() is to the player's records.
inline RuntimeInfo& Runtime() { return RuntimeInfo::SharedRuntimeInfo(); }
inline GameLevel& Level() { return RuntimeInfo::SharedGameLevel(); }
inline FunctionPropCollection& Boosters() { return RuntimeInfo::SharedFunctionPropCollection(); }
inline EconomyManager& Economy() { return RuntimeInfo::SharedEconomyManager(); }
