/*
 * Drives the HUD from the opening of a level to its result. RefreshData puts the sheets away and
 * leads to StartGame, after the scene change or through a tutorial; the level then reports back
 * through GameStart, GameSuccess or GameFaild. A loss first offers a revive, and only a refusal
 * reaches GiveUp, which takes the energy. Both endings pass through AfterInterstitial, which may
 * hold them back for an advert before ShowResult picks the view for the outcome. Quitting skips
 * the result and goes straight to another screen. The advert wait is an action on node_ad_, so
 * stopping that node's actions cancels it.
 */
#include "Classes/Implementary/Screen/Play/GameMenu.h"

#include <algorithm>
#include <memory>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EGameProgressType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EPopAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameObject/Tutor/TutorManager.h"
#include "Classes/Implementary/Screen/Background/BackgroundView.h"
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyGameView.h"
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyGameView.h"
#include "Classes/Implementary/Screen/Play/GameResult.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace play;

namespace {

// How long the result waits for an advert to open before it goes ahead without one (seconds).
constexpr float kAdWaitSeconds = 3;
// The slider covers 0 to this value, which makes eight steps.
constexpr int kHardestDifficulty = 7;
// After a loss the revive offer settles before its tutorial may start (seconds).
constexpr float kReviveTutorDelay = 0.5f;
// A declined revive lets the kitchen be seen a while before the result (seconds).
constexpr float kGiveUpPause = 2;

// Only the step that follows the current one is taken, so with the last first each call takes one step at most.
void StepProgress(std::initializer_list<EGameProgressType> steps) {
  for (const EGameProgressType step : steps) User().StepCurGameProgress(step);
}

// The event being played decides the view: single party, then multiple party, then the ordinary
// result. A party whose view is absent shows nothing and doesn't fall back to the ordinary result.
// In the last branch a loss is always shown, a win only when no party is being played.
void ShowResult(bool won) {
  const ActivityManager& events = RuntimeInfo::SharedActivityManager();
  // Generic because the two party views are separate types that share only the names of these
  // methods.
  const auto enter = [won](auto* party_view) {
    if (party_view) won ? party_view->EnterSuccess() : party_view->EnterFailed();
  };
  if (events.GetCurPlaySingleParty()) {
    enter(Views().GetSinglePartyGameView());
  } else if (events.GetCurPlayMultipleParty()) {
    enter(Views().GetMultiplePartyGameView());
  } else if (GameResult* result = Views().GetGameResultView()) {
    if (!won) result->EnterResultFaild();
    if (won && !events.IsCurPlayParty()) result->EnterResultSuccess();
  }
}

// Shared by giving up and quitting. When no energy can be consumed it returns early, and the
// unfinished-level date stays as it was.
void PayEnergy() {
  if (!RuntimeInfo::SharedRuntimeInfo().CanConsumeEnergy()) return;
  User().GetPlayerInfo().ConsumeEnergy();
  User().ResetGameUnfinishedLevelDate();
}

// A broken condition is handled first, whatever the limit type, since the limit itself has not run
// out. Otherwise the limit decides between more time and more guests, and other limit types get
// nothing.
void Revive(bool condition_failed) {
  if (condition_failed) {
    Level().HandleConditionReviveSuccess();
  } else if (Level().GetLevelLimitType() == ELevelLimitType::kDuration) {
    Level().LevelAddTime();
  } else if (Level().GetLevelLimitType() == ELevelLimitType::kGuests) {
    Level().LevelAddGuest();
  }
}

// After a limit loss the guests tutorial is tried first, and the time tutorial only if that one
// reports false, so the two don't both start.
void CheckReviveTutor(bool condition_failed) {
  TutorManager& tutor = RuntimeInfo::SharedTutorManager();
  if (condition_failed) {
    tutor.CheckTutor(ETutorId::kReviveCondition, {}, {}, {}, 0, true);
  } else if (!tutor.CheckTutor(ETutorId::kReviveGuests, {}, {}, {}, 0, true)) {
    tutor.CheckTutor(ETutorId::kReviveTime, {}, {}, {}, 0, true);
  }
}

// Writes the number beside the slider and returns it, without telling the level, so it can serve
// as a preview during a drag.
EGameLevelDifficultType ShowDifficulty(Slider& slider) {
  // Integer division cuts 0 to 100 percent into eight steps: 12 gives 96 / 100 = 0, 13 gives 104 /
  // 100 = 1, 50 gives 4. Only 100 percent would give 8, which the minimum brings back to 7.
  const int difficulty = std::min(slider.percent() * (kHardestDifficulty + 1) / 100, kHardestDifficulty);
  ViewLogic::SetChildText(&slider, "Text_difficult", std::to_string(difficulty));
  return static_cast<EGameLevelDifficultType>(difficulty);
}

}  // namespace

void GameMenu::InitView(Node* root) {
  VerifyRoot(root, "GameMenu");
  InitInfoPanel(root);
  InitSheets(root);
  Bind(text_combo_tips_, root, "Text_combo_tips");
  InitDebugPanel(root);
  Bind(node_ad_, root, "Node_ad");
}

void GameMenu::InitDebugPanel(Node* root) {
  // The paths below are relative to this panel, not to the root.
  Node* panel = Bind(debug_.node_debug, root, "Node_debug");
  Bind(debug_.turnover, panel, "Node_info/Text_level_turnover");
  Bind(debug_.love, panel, "Node_info/Text_level_fee");
  Bind(debug_.combo_coins, panel, "Node_info/Text_level_combo");
  Bind(debug_.text_debug_mission_num, panel, "Text_debug_mission_num");
  Bind(debug_.text_debug_cur_index, panel, "Text_debug_cur_index");
  Bind(debug_.text_debug_free_num, panel, "Text_debug_free_num");
  Bind(debug_.text_debug_next_num, panel, "Text_debug_next_num");
  Bind(debug_.text_debug_run_state, panel, "Text_debug_cur_state");
  Bind(debug_.text_debug_next_index, panel, "Text_debug_next_index");
  Bind(debug_.difficulty, panel, "Slider_difficult");
}

void GameMenu::RefreshTexts() {
  SetText(offer_.img_level_prop_bg, "Text_words", EStringId::kYouHave, true);
  SetText(offer_.revive_ok, "Text_words", EStringId::kRevive);
  SetText(pause_.img_pause_bg, "Image_title", "Text_title", EStringId::kPaused);
  SetText(pause_.btn_pause_continue, "Text_words", EStringId::kContinue);
  SetText(pause_.btn_pause_back, "Text_words", EStringId::kBack);
  SetText(energy_lost_.bg, "Text_info", EStringId::kQuitCostsEnergy);
  SetText(energy_lost_.back, "Text_words", EStringId::kQuit);
  SetText(energy_lost_.resume, "Text_words", EStringId::kContinue);
  SetText(replay_.replay, "Text_words", EStringId::kRetry, true);
  SetText(replay_.level_up, "Text_words", EStringId::kGoUpgrade, true);
  SetText(replay_.bg, "Node_level", "Text_words", EStringId::kObjective);
  SetText(replay_.props, "Image_tips", "Text_words", EStringId::kRecommended);
}

// Clears what an earlier level may have left on the HUD before the info panel comes in. The play
// buttons stay hidden until GameStart.
void GameMenu::RefreshData() {
  hide_level_prop();
  ExitLevelInfo();
  hide_img_goods_activity_icon();
  hide_pause();
  hide_energy_lost();
  hide_replay();
  hide_text_combo_tips();
  hide_text_level_combo_income();
  hide_text_level_hard_reward();
  hide_img_level_combo_frozen();
  ShowPlayButtons(false);
  for (const Bound<Sprite>& star : info_.hard_stars) star.Show();

  // The coin picture belongs to the current level, so all three places that show it are set on
  // each refresh.
  const StaticRes* coin = Level().GetLevelCoinRes();
  RefreshImageRes(GetChild<ImageView>(info_.node_level_hard, "Image_icon"), coin);
  RefreshImageRes(GetChild<ImageView>(info_.text_level_hard_reward, "Image_coin"), coin);
  RefreshImageRes(GetChild<ImageView>(info_.text_level_combo_income, "Image_coin"), coin);
  // Count 0 puts out all five lights, and being below the first paid combo it makes no sound or
  // vibration.
  RefreshComboTips(0);
  User().is_debug() ? show_node_debug() : hide_node_debug();
  RefreshComboRes();
  EnterLevelInfo();
  RefreshCurObjective();

  // A tutorial that starts with the level starts play itself when it is over.
  if (RuntimeInfo::SharedTutorManager().CheckPlayTutor({})) return;
  // Play waits until the scene change is over.
  Delay(ScreenManager::SharedSceneManager().scene_translate_duration(), [this] { StartGame(); });
}

void GameMenu::Open() {
  using enum EGameProgressType;
  // With progress standing just before kLevel3Enter, the steps for levels 5 and 4 are ignored, 3
  // is taken, and 2 and 1 no longer follow. In rising order one call could run through several
  // steps.
  StepProgress({kLevel5Enter, kLevel4Enter, kLevel3Enter, kLevel2Enter, kLevel1Enter});
  BindSheetControls();
  BindDifficultySlider();
}

void GameMenu::Close() {
  using enum EGameProgressType;
  Boosters().ClearPropsRes();
  StepProgress({kLevel5Exit, kLevel4Exit, kLevel3Exit, kLevel2Exit, kLevel1Exit});
  node_level_info_->StopAllActions();
  // An empty callback replaces the listener, so later orientation changes no longer reach the
  // closed screen.
  Common::SharedPlatform().SetOrientationOnChangeListener({});
  // Without this, a wait for an advert could still hand over to the result after the screen has
  // closed.
  node_ad()->StopAllActions();
}

// A drag changes only the label; the level gets the new difficulty on release. The slider is
// optional, and without it nothing is bound.
void GameMenu::BindDifficultySlider() {
  Slider* slider = debug_.difficulty;
  if (!slider) return;
  slider->set_event_handler([](Slider& sender, ESliderEvent event) {
    if (event == ESliderEvent::kChanged) ShowDifficulty(sender);
    if (event == ESliderEvent::kReleased) Level().SetDifficulty(ShowDifficulty(sender));
  });
  slider->set_percent(0);
  // Brings the label in line with the starting position; the level is not told.
  ShowDifficulty(*slider);
}

// Serves first starts and replays alike. Without a level record it does nothing, so play doesn't
// begin.
void GameMenu::StartGame(bool is_replay) {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  // RefreshData has done this for a first start, but a replay comes here after GameNext has put
  // the panel away.
  EnterLevelInfo();
  RefreshCurObjective();
  ShowPlayButtons(false);
  Common::SharedAnalyticController().AnalyticLevelStartEvent(level->GetAnalyticMapCode(),
                                                             level->GetAnalyticChapterCode(),
                                                             level->GetAnalyticLevelCode(), level->highest_income());
  // Hard levels and party chapters leave no unfinished-level date. For the others it stands until
  // a win, or until energy is paid for a loss or a quit.
  if (!level->IsHardLevel() && !level->GetChapterInfo()->IsPartyChapter()) User().RecordGameUnfinishedLevelDate();
  Level().LevelStart(is_replay);
  // Follows LevelStart so that the boosters act on a level that has already started.
  Boosters().UseAttachProps(true);
}

// ShowPlayButtons shows both boosters unconditionally, so their own refreshes come after it and
// have the last word.
void GameMenu::GameStart() {
  ShowPlayButtons(true);
  RefreshCakeProp();
  RefreshSugarProp();
}

void GameMenu::ShowPlayButtons(bool show) {
  if (show) {
    show_img_pause();
    show_img_prop_cake();
    show_img_prop_sugar();
  } else {
    hide_img_pause();
    hide_img_prop_cake();
    hide_img_prop_sugar();
  }
}

// The win and loss paths stop the music, so a replay has to start it again.
void GameMenu::GameReplay() {
  GameNext();
  BackgroundView::PlayBgm();
}

// Only clears the HUD; play begins with a later StartGame.
void GameMenu::GameNext() {
  ExitLevelInfo();
  ResetTimers();
}

void GameMenu::GameSuccess() {
  ExitLevelInfo();
  // A win never passes through PayEnergy, which clears this date on a loss or a quit.
  User().ResetGameUnfinishedLevelDate();
  Common::SharedAudio().StopMusic();
  // The level records the pass as soon as this returns, which may be long before an advert lets the panel open.
  if (GameResult* result = Views().GetGameResultView()) result->CaptureWinnings();
  // With no advert due, ShowResult runs inside this call, so the winnings must be captured before
  // it.
  AfterInterstitial(true, [] { ShowResult(true); });
}

// Nothing is paid or stopped yet: the level goes on if the player revives, and only the second
// callback ends it.
void GameMenu::GameFaild(bool condition_failed) {
  EnterLevelRevive([condition_failed] { Revive(condition_failed); },
                   [this, condition_failed] { GiveUp(condition_failed); });
  // Keeps the offer from being answered before the tutorial check; the delayed step below releases
  // it.
  LockUi();
  Delay(kReviveTutorDelay, [condition_failed] {
    UnlockUi();
    CheckReviveTutor(condition_failed);
  });
}

// The energy is taken at once, before the pause and any advert, so the payment doesn't depend on
// the result ever being shown.
void GameMenu::GiveUp(bool condition_failed) {
  if (condition_failed) Level().HandleConditionReviveFailed();
  PayEnergy();
  // Held through the pause and any advert, and released only in the hand-over, just before the
  // result opens. A path that dropped the hand-over would leave the screen locked.
  LockUi();
  Delay(kGiveUpPause, [this] {
    // A hard level has no goal to miss: the player keeps what was earned.
    if (Level().IsHardLevel())
      Level().set_level_reward_income(Level().level_reward_income() + Level().GetTotalReward());
    node_level_info_->StopAllActions();
    Common::SharedAudio().StopMusic();
    AfterInterstitial(false, [] {
      UnlockUi();
      ShowResult(false);
    });
  });
}

// Runs `hand_over` at once when no advert is due. Otherwise it asks for adverts and starts a wait,
// and goes on when the wait ends or an advert closes.
void GameMenu::AfterInterstitial(bool won, Callback hand_over) {
  if (!(won ? User().CheckSuccessPopAd() : User().CheckFailedPopAd())) {
    hand_over();
    return;
  }
  // The wait and either advert may each get here; only the first counts.
  const Callback go_on = Guard([this, pending = std::make_shared<Callback>(std::move(hand_over))] {
    node_ad()->StopAllActions();
    // Copies of go_on sit in the advert callback and in the wait. They share this one callback
    // through the pointer, so once it is spent the others have nothing left to run.
    CallOnce(*pending);
  });
  const auto on_result = Guard([this, go_on](EAdPlatformType, EAdResultCode result) {
    // From here the advert's closing leads on. A wait left running would open the result while the
    // advert is still up.
    if (result == EAdResultCode::kOpened) node_ad()->StopAllActions();
    // Codes other than opened and closed leave the wait alone, so an advert that fails to show
    // delays the result by no more than the wait.
    if (result != EAdResultCode::kClosed) return;
    node_ad()->StopAllActions();
    if (is_show_node_ad()) go_on();
  });
  for (const EPopAdType type : {EPopAdType::kAfterLevel, EPopAdType::kAfterLevelSecond}) {
    User().ShowPopAd(won ? EPopAdPosType::kSuccess : EPopAdPosType::kFailed, type, true, on_result);
  }
  show_node_ad();
  // Drops a wait left by an earlier call, so that one runs at a time.
  node_ad()->StopAllActions();
  DelayTimeFunc(kAdWaitSeconds, go_on, node_ad());
}

// An activity may take over the quit and finish it through the callback. Otherwise unlimited
// energy on an ordinary level leaves at once, while limited energy or a hard level brings up the
// warning first.
void GameMenu::CheckQuit() {
  if (RuntimeInfo::SharedActivityManager().CheckActivityQuit({}, Guard([this] { Quit(); }))) return;
  if (User().GetPlayerInfo().IsEnergyNoLimit() && !Level().IsHardLevel()) {
    Quit();
  } else {
    EnterEnergyLost();
  }
}

void GameMenu::Quit() {
  constexpr int kLeftByQuitting = 1;
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  // Nothing locks the screen during the fade that follows; the sheets stop answering instead.
  LeavePause();
  CollectFeature(EGrowthFeatureId::kPauseLeft,
                 LevelAndEventFeatureValues().With(EGrowthParamId::kPauseChoice, kLeftByQuitting));
  // The quit is recorded and reported before ExitLevel, while the level's progress can still be
  // read.
  User().GetLevelList().QuitLevel(level->cls_id(), Level().GetCurLevelPlayProgressType());
  CollectLevelEnd(ELevelEnd::kQuit);
  PayEnergy();
  Level().ExitLevel();
  node_level_info_->StopAllActions();
  GoToScreenAfterLevel(
      {EScreenAppointStateType::kPauseQuit, RuntimeInfo::SharedRuntimeInfo().cur_enter_level_id(), -1});
}

// A view that is absent counts as not showing a result.
bool GameMenu::IsShowResult() const {
  const GameResult* result = Views().GetGameResultView();
  const SinglePartyGameView* party = Views().GetSinglePartyGameView();
  return (result && result->IsShowResult()) || (party && party->IsShowResult());
}
