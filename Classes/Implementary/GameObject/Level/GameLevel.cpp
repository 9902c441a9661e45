#include "Classes/Implementary/GameObject/Level/GameLevel.h"

#include <algorithm>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/BaseFood/BaseFoodCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/Level/LevelFeatures.h"
#include "Classes/Implementary/GameObject/Machine/MachineCollection.h"
#include "Classes/Implementary/GameObject/MakingFood/MakingFoodCollection.h"
#include "Classes/Implementary/GameObject/Mission/FoodMissionCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Play/Game/GameContent.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace kitchen;

namespace {

constexpr int kTopGrade = ToInt(ELevelProgressType::kGrade3);
constexpr int kAutoWinGoods = 10;

const CustomLevelData* LevelData() { return RuntimeInfo::SharedLevelDataGenerator().GetCurCustomLevel(); }

// Enough goods to get on in the running event within a few levels.
int GetAutoWinGoods(const ActivityInfo& event) {
  const StaticActivity& row = event.static_activity();
  const int index = std::min(event.GetCurProgressRunningIndex(), row.objectives_size() - 1);
  return index < 0 ? kAutoWinGoods : std::max(kAutoWinGoods, row.objective(index) / 2);
}

}  // namespace

GameLevel::GameLevel() { set_obj_type(EGameObjectType::kLevel); }

GameLevel* GameLevel::Create() { return Make<GameLevel>(); }

void GameLevel::InitLevel() {
  regist_level_fsm();
  Reset();
}

void GameLevel::regist_level_fsm() {
  if (!fsm_.Register(static_cast<int>(EState::kCount), "regist_level_fsm")) return;
  const auto on = [this](EEvent event, void (GameLevel::*handler)()) {
    fsm_.fsm()->state_info().AddEventInfo(static_cast<int>(event), this, [this, handler](int) { (this->*handler)(); });
  };
  on(EEvent::kConditionRevive, &GameLevel::level_event_conditionrevive);
  on(EEvent::kAddTime, &GameLevel::level_event_addtime);
  on(EEvent::kAddGuest, &GameLevel::level_event_addguest);
  on(EEvent::kReplay, &GameLevel::level_event_replay);
  on(EEvent::kNext, &GameLevel::level_event_next);
}

void GameLevel::Send(EEvent event) {
  if (fsm_.fsm()) fsm_.fsm()->HandleEvent(static_cast<int>(event));
}

void GameLevel::Reset() {
  play_ = {};
  play_lifetime_.End();
}

void GameLevel::Later(float seconds, Callback step) { kitchen::Later(seconds, play_lifetime_.Guard(std::move(step))); }

void GameLevel::EnterLevel(int chapter_id, int level_id, ELevelProgressType saved_grade, bool build_kitchen) {
  InitLevel();
  ResetActivityGoodsNum();
  fsm_.Go(EState::kEnter);
  RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  runtime.EnterLevel(level_id);
  level_info_ = runtime.GetEnterLevelInfo();
  // A level id that the chapter does not hold has no record, and every step below reads it: the entry stops here.
  if (!Verify(level_info_)) return;
  saved_grade_ = ToInt(saved_grade);
  ResetLimit();
  Orders().EnterLevel();
  // The list is told whether to move the level that the chapter proposes next: always outside a party, and in a party
  // only when it goes by that level (a single party keeps its own count, so it must leave the chapter's alone).
  User().GetLevelList().EnterLevel(level_info_->cls_id(), grade(), IsNeedUpdatePartyChapterCurIndex());
  if (build_kitchen) BuildKitchen(chapter_id);
  CustomLevelData* data = runtime.level_data_generator().AddCustomLevel(level_info_, grade(), true);
  if (Verify(data, "EnterLevel")) data->UpdateMissions(User().IsLevelRandomSort());
  CheckPartyLevelSrc();
}

void GameLevel::ResetLimit() {
  if (IsLevelDurationLimit()) play_.time_left = static_cast<float>(GetLevelLimit());
  if (IsLevelGuestLimit()) play_.guests_left = GetLevelLimit();
}

void GameLevel::BuildKitchen(int chapter_id) {
  MarkNewItems(chapter_id);
  // An entry that follows another with no exit between would otherwise put a second set of sources, machines and slots
  // over the first, each of them taking taps and ticks.
  ClearKitchen();
  Sources().InitGameBaseFoods(chapter_id);
  Machines().InitGameMachines(chapter_id);
  Slots().InitGameMakingFoods(chapter_id);
  reward_income_ = 0;
  reward_exp_ = 0;
  ad_income_ = 0;
  KeepUnpaidReward();
}

void GameLevel::MarkNewItems(int chapter_id) {
  User().GetBaseFoodList().CheckNew(chapter_id, true);
  User().GetMachineList().CheckNew(chapter_id, true);
}

void GameLevel::ResetKitchen() {
  Sources().ResetGameBaseFoods();
  Slots().ResetGameMakingFoods();
  Machines().ResetGameMachines();
}

void GameLevel::ClearKitchen() {
  Sources().ClearGameBaseFoods();
  Machines().ClearGameMachines();
  Slots().ClearGameMakingFoods();
}

void GameLevel::LevelStart(bool is_replay) {
  // A level never entered has no record to read its start from; a start that comes after the level was left would
  // open the doors of a kitchen that is gone and run play on the map.
  if (!level_info_ || is_level_state_run() || is_level_state_exit() || play_.is_running) return;
  fsm_.Go(EState::kRun);
  if (User().is_auto_level() && !Tutors().IsTutorRunning()) {
    WinAtOnce();
  } else {
    // The walkthrough of the new dish unlocks the UI again.
    if (!is_replay && OpensWithNewDish()) LockScreen();
    Later(level_info_->GetMissionStartTime(grade()), [this] { OpenDoors(); });
  }
  CollectFeature(EGrowthFeatureId::kLevelStart,
                 DescribeCurrentPlay()
                     .With(EGrowthParamId::kPlayerLevel, User().GetPlayerInfo().cur_player_level())
                     .WithFlag(EGrowthParamId::kIsReplay, level_info_->is_replay())
                     .WithFlag(EGrowthParamId::kIsActivityLevel, IsActivityLevel())
                     .With(EGrowthParamId::kRunLevelsEntered, User().GetLevelList().onece_game_enter_level_count()));
}

bool GameLevel::OpensWithNewDish() const {
  return level_info_->cur_progress() == ELevelProgressType::kUnlocked && !chapter_info()->IsMainLinePartyChapter() &&
         LevelData() && LevelData()->IsSrcExistNewFood(true, 0);
}

void GameLevel::OpenDoors() {
  play_.is_running = true;
  if (GameMenu* hud = Hud()) hud->GameStart();
  if (Verify(Content())) Content()->GameStart();
  Orders().StartLevel();
}

void GameLevel::WinAtOnce() {
  const StaticChapter& chapter = chapter_info()->static_chapter();
  play_.turnover = level_info_->GetLevelIncome(grade());
  if (IsLevelObjectiveDish()) play_.turnover = GetLevelObjective() * chapter.dish_value();
  if (IsLevelObjectiveLove()) play_.turnover = GetLevelObjective() * chapter.love_value();
  if (Boosters().IsDoubleFoodIncome()) play_.turnover *= 2;
  if (LevelData()) play_.combo_coins = LevelData()->GetLevelComboMax();
  if (IsHardLevel()) play_.hard_reward_coins = chapter.GetHardLevelRewardsTotal();
  if (const ActivityInfo* event = User().GetActivityList().GetProgressGoodsActivity(false))
    goods_.fill(GetAutoWinGoods(*event));
  LevelSuccess();
}

void GameLevel::LevelPause() {
  // A tutorial can start in the very moment that play ends; the result must not be lost to its pause.
  if (!IsPlayOver()) fsm_.Go(EState::kPause);
  play_.is_pause = true;
  Boosters().PauseSugarDuration();
  FreezeKitchen();
}

void GameLevel::FreezeKitchen() {
  Orders().PauseLevel(false);
  Machines().PauseMachines();
  if (GameMenu* hud = Hud()) hud->PauseComboTimer();
}

void GameLevel::LevelResume() {
  if (!IsPlayOver()) fsm_.Go(EState::kRun);
  play_.is_pause = false;
  ThawKitchen(Boosters().ResumeSugarDuration());
  // The end that the pause held back.
  CheckLevelOver();
}

void GameLevel::ThawKitchen(bool sugar) {
  Orders().ResumeLevel(sugar);
  Machines().ResumeMachines();
  if (GameMenu* hud = Hud()) hud->ResumeComboTimer();
}

void GameLevel::ExitLevel() {
  fsm_.Go(EState::kExit);
  Reset();
  saved_grade_ = -1;
  if (GameMenu* hud = Hud()) hud->node_level_info()->StopAllActions();
  ResetPartyLevelSrc();
  User().GetLevelList().ExitLevel();
  ClearKitchen();
  Orders().ExitLevel();
  RuntimeInfo::SharedRuntimeInfo().ExitLevel();
  Boosters().ResetGameProps();
}

void GameLevel::level_event_replay() {
  Machines().ResumeMachines();
  Reset();
  User().GetLevelList().ReenterLevel(level_info_->cls_id());
  ResetLimit();
  ResetActivityGoodsNum();
  Orders().ReplayLevel();
  ResetKitchen();
  TellScreens(&GameMenu::GameReplay, &GameContent::GameReplay);
  RestartFromHud(true);
}

void GameLevel::level_event_next() {
  const LevelInfo* next = chapter_info()->GetNextLevel(level_info_->cls_id());
  if (!next || !next->IsLevelUnlock()) return;
  Orders().GoNextLevel();
  ResetKitchen();
  Reset();
  saved_grade_ = -1;
  RuntimeInfo::SharedRuntimeInfo().ExitLevel();
  TellScreens(&GameMenu::GameNext, &GameContent::GameNext);
  EnterLevel(chapter_info()->id(), next->level_id(), next->cur_progress(), false);
  Sources().CheckGameBaseFoodsActive();
  Machines().CheckGameMachinesActive();
  RestartFromHud(false);
}

void GameLevel::TellScreens(void (GameMenu::*hud_shows)(), void (GameContent::*kitchen_shows)()) {
  if (GameMenu* hud = Hud()) (hud->*hud_shows)();
  if (GameContent* content = Content()) (content->*kitchen_shows)();
}

void GameLevel::RestartFromHud(bool is_replay) {
  Later(0, [is_replay] {
    if (GameMenu* hud = Hud()) hud->StartGame(is_replay);
  });
}

ELevelProgressType GameLevel::GetCurLevelPlayProgressType() const {
  return static_cast<ELevelProgressType>(std::min(saved_grade_ + 1, kTopGrade));
}

ChapterInfo* GameLevel::chapter_info() const { return level_info_ ? level_info_->GetChapterInfo() : nullptr; }

bool GameLevel::IsHardLevel() const { return level_info_ && level_info_->IsHardLevel(); }

bool GameLevel::IsActivityLevel() const { return chapter_info() && chapter_info()->IsActivityLevel(level_info_); }

bool GameLevel::IsNeedUpdatePartyChapterCurIndex() const {
  const ActivityInfo* party = RuntimeInfo::SharedActivityManager().GetCurPlayParty();
  return !party || party->IsNeedUseChapterCurIndexParty();
}

void GameLevel::CheckPartyLevelSrc() {
  if (!chapter_info() || !chapter_info()->IsPartyChapter()) return;
  std::vector<EShopItemId> src_ids = level_info_->static_level().src_ids(grade());
  chapter_info()->CheckPartyChapterSrc(src_ids);
}

void GameLevel::ResetPartyLevelSrc() {
  if (chapter_info() && chapter_info()->IsPartyChapter()) chapter_info()->ResetPartyChapterSrc();
}

// Between two levels the play grade is 0, which the row reads as its first grade.
template <typename Result>
Result GameLevel::AtGrade(Result (LevelInfo::*query)(ELevelProgressType) const) const {
  return level_info_ ? (level_info_->*query)(grade()) : Result{};
}

float GameLevel::GetFullWaitingTime() const { return AtGrade(&LevelInfo::GetFullWaitingTime); }
float GameLevel::GetNoFeeDuration() const { return AtGrade(&LevelInfo::GetNoFeeDuration); }
float GameLevel::GetLevelMissionAppearTime() const {
  return static_cast<float>(AtGrade(&LevelInfo::GetMissionAppearTime));
}
ELevelObjectiveType GameLevel::GetLevelObjectiveType() const { return AtGrade(&LevelInfo::GetObjectiveType); }
int GameLevel::GetLevelObjective() const { return AtGrade(&LevelInfo::GetObjective); }
std::string GameLevel::GetLevelObjectiveStr() const { return AtGrade(&LevelInfo::GetObjectiveStr); }
const StaticRes* GameLevel::GetLevelObjectiveIconRes() const { return AtGrade(&LevelInfo::GetObjectiveIconRes); }
ELevelLimitType GameLevel::GetLevelLimitType() const { return AtGrade(&LevelInfo::GetLimitType); }
int GameLevel::GetLevelLimit() const { return AtGrade(&LevelInfo::GetLimit); }
const StaticRes* GameLevel::GetLevelLimitIconRes() const { return AtGrade(&LevelInfo::GetLimitIconRes); }
const StaticRes* GameLevel::GetLevelLimitIconResBig() const { return AtGrade(&LevelInfo::GetLimitIconResBig); }
std::string GameLevel::GetLevelLimitForCoolDownTime() const { return AtGrade(&LevelInfo::GetLimitForCoolDownTime); }
std::string GameLevel::GetLevelLimitForGuestNum() const { return AtGrade(&LevelInfo::GetLimitForGuestNum); }
ELevelConditionType GameLevel::GetLevelConditionType() const { return AtGrade(&LevelInfo::GetConditionType); }
bool GameLevel::IsLevelNoCondition() const { return AtGrade(&LevelInfo::IsNoCondition); }
bool GameLevel::IsLevelConditionNoGuestGone() const { return AtGrade(&LevelInfo::IsNoGuestGoneCondition); }
bool GameLevel::IsLevelConditionNoUseDustbin() const { return AtGrade(&LevelInfo::IsNoDustbinUsedCondition); }
bool GameLevel::IsLevelConditionNoFoodScorch() const { return AtGrade(&LevelInfo::IsNoFoodFailedCondition); }
bool GameLevel::IsLevelConditionNoSubmitError() const { return AtGrade(&LevelInfo::IsNoSubmitErrorCondition); }
const StaticRes* GameLevel::GetLevelConditionIconRes() const { return AtGrade(&LevelInfo::GetConditionIconRes); }
const StaticRes* GameLevel::GetLevelConditionIconResBig() const { return AtGrade(&LevelInfo::GetConditionIconResBig); }
int GameLevel::LevelGrade2FeatureParamIndex() const { return LevelInfo::LevelGrade2FeatureParamIndex(grade()); }

bool GameLevel::IsLevelExsitCondition() const {
  return IsLevelConditionNoGuestGone() || IsLevelConditionNoUseDustbin() || IsLevelConditionNoFoodScorch() ||
         IsLevelConditionNoSubmitError();
}

bool GameLevel::IsLevelObjectiveTurover() const { return GetLevelObjectiveType() == ELevelObjectiveType::kTurnover; }
bool GameLevel::IsLevelObjectiveLove() const { return GetLevelObjectiveType() == ELevelObjectiveType::kFee; }
bool GameLevel::IsLevelObjectiveDish() const { return GetLevelObjectiveType() == ELevelObjectiveType::kFood; }
bool GameLevel::IsLevelObjectiveCombo() const { return GetLevelObjectiveType() == ELevelObjectiveType::kCombo; }
bool GameLevel::IsLevelDurationLimit() const { return GetLevelLimitType() == ELevelLimitType::kDuration; }
bool GameLevel::IsLevelGuestLimit() const { return GetLevelLimitType() == ELevelLimitType::kGuests; }
