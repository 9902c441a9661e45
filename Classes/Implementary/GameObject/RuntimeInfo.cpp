/*
 * Owns the collections and managers of the running game and passes the app's clock, pause, resume
 * and exit on to them. Initialize builds them anew if a level was held, then registers game_tick
 * with the state machine; Clear takes the handlers off again. The chosen chapter and level are
 * kept as plain ids and looked up in the player's data on demand, so they never point into records
 * that have been replaced. The rest tells which screen is on, forwards progress to the player's
 * lists, and keeps the small state of the gamble, the rating prompt and the shake.
 */
#include "Classes/Implementary/GameObject/RuntimeInfo.h"

#include <cmath>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Events/EAchievementType.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EPopAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Enums/EGamblingGroupType.h"
#include "Classes/Implementary/Data/Enums/EGamblingWeightType.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/RecordTbl.h"
#include "Classes/Implementary/Data/Static/StaticGamblingTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/Decoration/DecorationCollection.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/Monster/MonsterCollection.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/Role/RoleCollection.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/EGameScreenID.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/GameMapSelectView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/FSM/BaseState.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/FSM/GlobalSchedule.h"
#include "Classes/Shared/FSM/StateInfo.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/EPopAdType.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/InputListener.h"
#include "Engine/Scene/Stage.h"

using namespace engine;
using namespace kitchen;

namespace {

constexpr int kGameStateCount = 7;
constexpr int kReplayEvent = 0;
constexpr int kCallsBetweenRatings = 5;
// In units of gravity.
constexpr double kShakeTilt = 0.9;
// The gamble's reels; before the first draw each shows the first symbol.
constexpr int kGamblingReels = 3;
// What the game-start feature reports for a return from the background.
constexpr int kStartKindReturn = 1;
// After a return the screen resumes first, and the pop-up advert comes once it has settled.
constexpr float kResumeDelay = 0.1f;
constexpr float kReturnAdDelay = 1;

// Shared by PauseGame and ExitGame: a mobile system can end an app in the background without
// further notice, so a pause has to save as much as an exit.
void SaveBeforeLeaving() {
  User().GetRankPlayerList().CheckNeedSave();
  Common::SharedRecord().WriteAllRecordCache(true, false);
  User().CheckNotificationForOutGame();
}

// CheckActivityLife comes after ReadActivities, so that it judges the list as just read. The flag
// tells the reading of the player whether a level is being played.
void CatchUpWithTheClock(bool is_playing) {
  User().GetPlayerInfo().ReadPlayerInfo(is_playing);
  User().GetMapList().ReadMapInfo();
  User().GetDecorateList().ReadDecorationInfo();
  User().GetAchievementList().ReadAchievementInfo();
  User().GetActivityList().ReadActivities();
  User().GetDayWorkList().ReadDayWordInfo();
  User().GetRankPlayerList().ReadRankPlayersInfo();
  User().GetActivityList().CheckActivityLife();
  User().GetVipDaySignInfo().ReadDaySubInfo();
}

}  // namespace

// Kept out of the header, which nearly everything includes.
struct RuntimeInfo::Members {
  // Built from top to bottom and destroyed from bottom to top. None of their constructors may call
  // SharedRuntimeInfo: on first use that static is still being built, and entering it again is
  // undefined.
  RoleCollection role_collection;
  PropCollection prop_collection;
  MonsterCollection monster_collection;
  FoodMissionCollection food_mission_collection;
  DecorationCollection decoration_collection;
  EconomyManager economy_manager;
  GameLevel cur_level;
  BaseFoodCollection basefood_collection;
  MachineCollection machine_collection;
  MakingFoodCollection makingfood_collection;
  LevelDataGenerator level_data_generator;
  FunctionPropCollection function_prop_collection;
  TutorManager tutor_manager;
  ActivityManager activity_manager;
};

RuntimeInfo::RuntimeInfo()
    : members_(std::make_unique<Members>()), gambling_groups_(kGamblingReels, EGamblingGroupType::kSymbol1) {}

RuntimeInfo::~RuntimeInfo() = default;

RuntimeInfo& RuntimeInfo::SharedRuntimeInfo() {
  static RuntimeInfo registry;
  return registry;
}

// A reference from this or the accessors below is good only until Initialize rebuilds the members,
// so fetch it again instead of keeping it.
RoleCollection& RuntimeInfo::role_collection() { return members_->role_collection; }
PropCollection& RuntimeInfo::prop_collection() { return members_->prop_collection; }
MonsterCollection& RuntimeInfo::monster_collection() { return members_->monster_collection; }
FoodMissionCollection& RuntimeInfo::food_mission_collection() { return members_->food_mission_collection; }
DecorationCollection& RuntimeInfo::decoration_collection() { return members_->decoration_collection; }
EconomyManager& RuntimeInfo::economy_manager() { return members_->economy_manager; }
GameLevel& RuntimeInfo::cur_level() { return members_->cur_level; }
BaseFoodCollection& RuntimeInfo::basefood_collection() { return members_->basefood_collection; }
MachineCollection& RuntimeInfo::machine_collection() { return members_->machine_collection; }
MakingFoodCollection& RuntimeInfo::makingfood_collection() { return members_->makingfood_collection; }
LevelDataGenerator& RuntimeInfo::level_data_generator() { return members_->level_data_generator; }
FunctionPropCollection& RuntimeInfo::function_prop_collection() { return members_->function_prop_collection; }
TutorManager& RuntimeInfo::tutor_manager() { return members_->tutor_manager; }
ActivityManager& RuntimeInfo::activity_manager() { return members_->activity_manager; }

bool RuntimeInfo::Initialize() {
  // Runs at every reading of the player, not only the first: restoring a saved game clears the player and reads it
  // again in the same process. Built once and kept, the boosters, the level and the kitchen would go on pointing into
  // the records of the player that is gone, and the next level would play, and pay, on them. So a second reading
  // starts them anew.
  if (cur_level().level_info()) {
    // The new set is complete before the old one is destroyed, and unique_ptr already points to
    // the new one by then, so a destructor that comes back through the accessors meets the new
    // objects.
    members_ = std::make_unique<Members>();
    // What the old level had not yet paid is gone with it.
    cur_level().set_level_reward_income(0);
  } else {
    // No level was held, as at the start of the process: the members stay, and the level takes
    // back the reward that was not paid out.
    cur_level().RestoreUnpaidReward();
  }
  economy_manager().InitEconomyManager();
  function_prop_collection().InitGameProps();
  regist_game_fsm();
  Log("----c++-----RuntimeInfo::Initialize");
  return true;
}

void RuntimeInfo::regist_game_fsm() {
  // The handlers go in only when Register answers true. They capture this and reach the members
  // through the accessors at each call, so they work on the new objects after Initialize has
  // rebuilt them.
  if (game_fsm_.Register(kGameStateCount, "regist_game_fsm")) {
    StateInfo& handlers = game_fsm_.fsm()->state_info();
    handlers.AddUpdateInfo(this, [this](float dt, BaseState* state) { game_tick(dt, state); });
    handlers.AddEventInfo(kReplayEvent, this, [this](int event_id) { game_replay_event(event_id); });
  }
}

void RuntimeInfo::reset_game_fsm() { game_fsm_.Go(0); }

// Player, level and economy advance before the screen, so the screen's tick comes after theirs in
// the same step. The other parts tick even while there is no screen.
void RuntimeInfo::game_tick(float dt, BaseState* /*state*/) {
  User().Tick(dt);
  cur_level().Tick(dt);
  economy_manager().EconomyTick(dt);
  if (Screen()) Screen()->Tick(dt);
  Common::SharedRecord().TickRecordCache(dt);
}

void RuntimeInfo::PauseGame() {
  is_pause_ = true;
  if (!User().is_loaded()) return;
  SaveBeforeLeaving();
  if (Screen()) Screen()->PauseGame();
}

void RuntimeInfo::ResumeGame() {
  is_pause_ = false;
  if (!User().is_loaded()) return;
  CollectFeature(EGrowthFeatureId::kGameStart, {{EGrowthParamId::kStartKind, kStartKindReturn}});
  CatchUpWithTheClock(IsGamePlayScreen());
  Later(kResumeDelay, [] { Screen()->ResumeGame(); });
  Later(kReturnAdDelay, [this] { ShowReturnPopAd(); });
}

void RuntimeInfo::ShowReturnPopAd() {
  // Checked when the delay has run out, not at the resume: the player may have left the map or
  // opened a window in that second.
  if (!IsGameSelectScreen() || Screen()->IsCurUIShow()) return;
  Common::SharedAdsController().pop_ad().Reset();
  if (User().CheckReturnPopAd()) User().ShowPopAd(EPopAdPosType::kReturn, EPopAdType::kSwitchIn, true, {});
}

void RuntimeInfo::ExitGame() {
  SaveBeforeLeaving();
  User().GameEnd();
  GlobalSchedule::Stop();
  Stage::Shared().StopAnimation();
}

void RuntimeInfo::Clear() {
  economy_manager().ClearEconomyManager();
  function_prop_collection().ClearGameProps();
  // Has to come before Dispose, while there is still a machine to take the handlers from.
  if (Fsm* fsm = game_fsm_.fsm()) fsm->RemoveStateInfoForTarget(this);
  game_fsm_.Dispose();
}

void RuntimeInfo::Reset() { User().GetEconomyList().Reset(); }

void RuntimeInfo::ClearEnterChapterInfo() {
  cur_chapter_cls_id_ = 0;
  cur_enter_level_id_ = 0;
}

ChapterInfo* RuntimeInfo::GetSelectChapterInfo() const {
  return IsNoSelectChapter() ? nullptr : User().GetChapterList().chapter(cur_chapter_cls_id_);
}

// The level is looked up by chapter and level id together, so the answer is null when either is
// missing.
LevelInfo* RuntimeInfo::GetEnterLevelInfo() const {
  if (IsNoSelectChapter() || IsNoEnterLevel()) return nullptr;
  return User().GetLevelList().level(cur_chapter_cls_id_, cur_enter_level_id_);
}

// The tutor's new food ids belong to one level, so each change made here, also the one to 0 in
// ExitLevel, clears them.
void RuntimeInfo::EnterLevel(int level_id) {
  cur_enter_level_id_ = level_id;
  tutor_manager().ClearTutorNewFoodIds();
}

void RuntimeInfo::ExitLevel() { EnterLevel(0); }

// Adds to what res_ids already holds, and adds nothing without a chosen chapter and level. The two
// lists fill a vector of EResId, which is turned into plain ints at the end.
void RuntimeInfo::GetEnterLevelKitchenLoadResIds(std::vector<int>& res_ids) const {
  if (IsNoSelectChapter() || IsNoEnterLevel()) return;
  std::vector<EResId> ids;
  User().GetMachineList().GetChapterLoadResIds(cur_chapter_cls_id_, cur_enter_level_id_, ids);
  User().GetBaseFoodList().GetChapterLoadResIds(cur_chapter_cls_id_, cur_enter_level_id_, ids);
  std::ranges::transform(ids, std::back_inserter(res_ids), [](EResId id) { return ToInt(id); });
}

bool RuntimeInfo::IsGameSelectScreen() const { return ScreenManager::SharedSceneManager().IsCurSceneGameMap(); }

bool RuntimeInfo::IsGamePlayScreen() const { return ScreenManager::SharedSceneManager().IsCurSceneGamePlay(); }

bool RuntimeInfo::IsNormalPlaying() {
  return !cur_level().is_pause() && !cur_level().IsPlayOver() && !tutor_manager().IsTutorRunning() &&
         !tutor_manager().is_new_food_tutor_running();
}

bool RuntimeInfo::HanldeDayWork(DayWorkLogicType type, int key, int amount) {
  return User().GetDayWorkList().UpdateDayWorkInfo(type, key, amount);
}

void RuntimeInfo::HandleAchievement(EAchievementType type, int amount) {
  User().GetAchievementList().UpdateAchievementProgress(type, amount);
}

// The table gets gambling_groups_ to fill with the symbols of the draw, and they stay for
// GetCurGamblingGoupType until the next call. The row can be null after a failed assertion, so the
// caller has to check it.
const StaticGambling* RuntimeInfo::PlayGambling(EGamblingWeightType weight_type) {
  gambling_groups_.clear();
  StaticGamblingTbl& table = StaticGamblingTbl::SharedStaticGamblingTbl();
  const StaticGambling* row = table.static_gambling(table.GetRandomGambling(weight_type, gambling_groups_));
  Verify(row, "PlayGambling");
  return row;
}

EGamblingGroupType RuntimeInfo::GetCurGamblingGoupType(int index) const {
  const bool in_range = Verify(index >= 0 && index < std::ssize(gambling_groups_), "GetCurGamblingGoupType");
  return in_range ? gambling_groups_[index] : EGamblingGroupType::kNone;
}

// Only the view of the scene on show is told of the unlock. On any other scene, or while that view
// does not exist, nothing happens.
void RuntimeInfo::HandleUnlockEffect(EShopItemId item_id) {
  const ViewManager& views = ViewManager::SharedViewManager();
  ViewLogic* view = nullptr;
  switch (ScreenManager::SharedSceneManager().current_scene_id()) {
    case EGameScreenID::kGamePlay:
      view = views.GetGameContentView();
      break;
    case EGameScreenID::kMapSelect:
      view = views.GetGameMapSelectView();
      break;
    case EGameScreenID::kGameMap:
      view = views.GetGameMapView();
      break;
    default:
      break;
  }
  if (view) view->HandleUnlock(item_id);
}

// Once the player has rated, the counter stands still. Otherwise it runs from 0 to 4: a call that
// finds it at 4 gets (4 + 1) % 5 = 0 and answers true, and the four calls after it answer false.
bool RuntimeInfo::IsNeedRate() {
  if (User().is_rate()) return false;
  rate_counter_ = (rate_counter_ + 1) % kCallsBetweenRatings;
  return rate_counter_ == 0;
}

// Keeps the first sample after stop_acc as the rest position and ignores the later ones.
// acc_marker_ doubles as the flag: any value but kNotSampling means that a rest position is held.
void RuntimeInfo::use_acc(const Acceleration& sample) {
  if (acc_marker_ != kNotSampling) return;
  acc_x_ = sample.x;
  acc_y_ = sample.y;
  acc_z_ = sample.z;
  acc_timestamp_ = sample.timestamp;
  acc_marker_ = sample.timestamp;
}

void RuntimeInfo::stop_acc() { acc_marker_ = kNotSampling; }

// Compares only the y axis, and with the kept sample rather than the previous one, so a slow tilt
// counts as much as a jerk. From y = 0.2 a sample of -0.8 differs by 1.0 and passes 0.9; one of
// -0.6 differs by 0.8 and does not.
bool RuntimeInfo::is_shake(const Acceleration& sample) const {
  return acc_marker_ != kNotSampling && std::abs(acc_y_ - sample.y) > kShakeTilt;
}
