/*
 * Runs the lose panel from its opening to the chosen way out. EnterResultFaild slides it in, fills
 * it from the level and the current recommendation, and records the loss. That recommendation
 * decides the tip, the advised button and, in Promote, the page to open next. The controls leave
 * through ExitResultFaild, whose callback opens the retry sheet or leaves the level. A hard level
 * takes a shorter path, without advice and with a way back in place of a retry.
 */
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Level/LevelDataGenerator.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Play/GameMenu.h"
#include "Classes/Implementary/Screen/Play/GameResult.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Engine/Animation/Armature.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace play;

namespace {

// The tip board grows in after a pause, then breathes by this share of its size (seconds, share).
constexpr float kTipDelay = 0.7f;
constexpr float kTipGrowSeconds = 0.2f;
constexpr float kTipBreath = 0.07f;
constexpr float kTipBreathSeconds = 1.2f;
// The advised ways out follow the first button (seconds).
constexpr float kAdviceLag = 0.2f;
// A retry holds the locked screen this long before it loads the level again (seconds).
constexpr float kReplayPause = 0.5f;

GameItemEntry Recommendation() { return User().GetLevelList().GetRecommendObj(); }

// Nothing opens when there is no HUD.
void OpenRetrySheet() {
  if (GameMenu* hud = ViewManager::SharedViewManager().GetGameMenuView()) hud->EnterReplay();
}

// The sheet opens first, then the advised booster's own touch handler is called with its widget,
// as if the player had picked it there. A wish that is no booster, or a booster without a widget,
// just leaves the sheet open.
void OpenRetrySheetWithBooster() {
  OpenRetrySheet();
  const GameItemEntry wish = Recommendation();
  GameFunctionProp* booster = wish.IsObjProp() ? Boosters().game_prop(wish.obj_id()) : nullptr;
  if (booster && booster->widget_node()) booster->HandleAttachPropTouchListener(booster->widget_node());
}

// A wish of another kind gives kNone, which keeps the tip board hidden.
EStringId TipFor(const GameItemEntry& wish) {
  if (wish.IsObjMachine()) return EStringId::kLoseTipMachine;
  if (wish.IsObjBasefood()) return EStringId::kLoseTipIngredient;
  return wish.IsObjProp() ? EStringId::kLoseTipBooster : EStringId::kNone;
}

// The page of the chapter view to open on the map, and the item on it.
ScreenAppointState UpgradeAdvice(const GameItemEntry& wish) {
  const auto advice = [](int id, EGameObjectType page) {
    return ScreenAppointState(EScreenAppointStateType::kFailedPromote, id, static_cast<int>(page));
  };
  if (wish.IsObjMachine() || wish.IsObjBasefood()) return advice(wish.obj_id(), wish.obj_type());
  // A decoration goes by obj_num, unlike machines and ingredients, which go by obj_id.
  if (wish.obj_type() == EGameObjectType::kDecoration) return advice(wish.obj_num(), wish.obj_type());
  // Without such a wish the chapter's needs decide: machines come before ingredients, both with id
  // 0 as no single item is picked. If neither needs a level-up, or no chapter is selected, the
  // level page opens with the level last entered.
  const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  const ChapterInfo* chapter = runtime.GetSelectChapterInfo();
  if (chapter && chapter->NeedLevelUpMachine()) return advice(0, EGameObjectType::kMachine);
  if (chapter && chapter->NeedLevelUpBaseFood()) return advice(0, EGameObjectType::kBaseFood);
  return advice(runtime.cur_enter_level_id(), EGameObjectType::kLevel);
}

}  // namespace

void GameResult::InitLosePanel(Node* root) {
  Bind(lose_.panel, root, "result_faild");
  // Bind hands back the node it found, so a parent is bound before the children looked up under
  // it.
  Node* bg = Bind(lose_.bg, lose_.panel, "Image_bg");
  Bind(lose_.close, bg, "Image_back");
  Node* info = GetChild(bg, "Image_info");
  Bind(lose_.objective, info, "Image_objective");
  Bind(lose_.cur, lose_.objective, "Text_cur");
  Bind(lose_.objective_text, lose_.objective, "Text_objective");
  Bind(lose_.cur_hard, lose_.objective, "Text_cur_hard");
  Bind(lose_.condition, info, "Image_condition");
  Bind(lose_.replay, bg, "Button_replay");
  Bind(lose_.promote, bg, "Button_levelup");
  Bind(lose_.prop, bg, "Button_prop");
  Bind(lose_.back, bg, "Button_back");
  AddChef(lose_.npc, bg, EAniId::kChefSadIdle);
  lose_.energy_lost.InitAniEventObj(GetChild<Armature>(bg, "ani_energy"), true);
  Bind(lose_.tips, bg, "Image_tips");
}

void GameResult::BindLoseControls() {
  const Callback back = [this] { ExitResultFaild([this] { FailedBack(); }); };
  AddTouchListener(lose_.close, back);
  AddClickListener(lose_.back, back);
  AddClickListener(lose_.replay, [this] { ExitResultFaild(OpenRetrySheet); });
  BindLoseChoice(lose_.promote, [this] { Promote(); });
  BindLoseChoice(lose_.prop, OpenRetrySheetWithBooster);
  AddTouchListenerNormal(lose_.panel, [this] { ExitResultFaild([this] { Promote(); }); });
}

// The button is disabled before its click effect, so a second tap can't queue the choice again.
// The exit is tried only inside the effect's callback; if the panel refuses, the choice is dropped
// and the button must be enabled again, or it would stay dead. After an accepted exit it stays
// disabled, and EnterLoseButtons runs ResetControl on it at the next opening.
void GameResult::BindLoseChoice(Button* button, Callback then) {
  AddClickListener(button, [this, button, then = std::move(then)] {
    button->set_enabled(false);
    ClickEffect(button, Guard([this, button, then] {
                  if (!ExitResultFaild(then)) button->set_enabled(true);
                }));
  });
}

void GameResult::EnterResultFaild() {
  // The record is checked first, so without one the panel doesn't start to open. A refused opening
  // also ends here, before RecordFailure, and so adds no loss.
  if (!LevelRecord() || !MenuIn(lose_.panel, lose_.bg, {}, EAudioId::kLevelLost, false, false, {}, true)) return;
  show_ani_faild_npc();
  PlayChef(lose_.npc, EAniId::kChefSadIdle, true);
  hide_ani_energy_lost();
  Delay(kChefReactionDelay, [this] {
    PlayChef(lose_.npc, EAniId::kChefSigh, false);
    // No energy loss is shown to a player with unlimited energy or on a hard level.
    if (User().GetPlayerInfo().IsEnergyNoLimit() || Level().IsHardLevel()) return;
    show_ani_energy_lost();
    lose_.energy_lost.PlayAni(EAniId::kEnergyLost);
  });
  RefreshResultFaild();
  RecordFailure();
}

bool GameResult::ExitResultFaild(Callback then) {
  return MenuOut(lose_.panel, lose_.bg, then, kMenuOutSound, true, true);
}

// Picks the ways out. A hard level shows back in place of replay and hides promote. On a normal
// level replay shows, joined by the booster button if a booster is advised and by promote if not:
// a machine wish, for instance, gives replay and promote.
void GameResult::RefreshResultFaild() {
  const LevelInfo& level = *Level().level_info();
  const bool hard = level.IsHardLevel();
  hide_img_faild_back();
  SetChildText(lose_.bg, "Image_name/Text_name", level.GetLevelTitle());
  RefreshLostObjective(hard);

  const GameItemEntry wish = hard ? GameItemEntry() : Recommendation();
  RefreshTip(TipFor(wish));
  hard ? show_btn_faild_back() : hide_btn_faild_back();
  hard ? hide_btn_faild_replay() : show_btn_faild_replay();
  wish.IsObjProp() ? show_btn_faild_prop() : hide_btn_faild_prop();
  hard || wish.IsObjProp() ? hide_btn_faild_promote() : show_btn_faild_promote();
  EnterLoseButtons();
  Common::SharedAnalyticController().AnalyticLevelFailedEvent(
      level.GetAnalyticMapCode(), level.GetAnalyticChapterCode(), level.GetAnalyticLevelCode(), 0);
}

void GameResult::RefreshLostObjective(bool hard) {
  const GameLevel& level = Level();
  RefreshImageRes(lose_.objective, level.GetLevelObjectiveIconRes());
  // All three counters are hidden first, because the two kinds of level use different ones and the
  // panel is reused.
  hide_text_faild_objective_cur();
  hide_text_faild_objective();
  hide_text_faild_objective_hardlevel_cur();
  if (hard) {
    show_text_faild_objective_hardlevel_cur();
    lose_.cur_hard->set_text(level.GetLevelCurProgressStr());
  } else {
    show_text_faild_objective_cur();
    lose_.cur->set_text(level.GetLevelCurProgressStr());
    show_text_faild_objective();
    lose_.objective_text->set_text(level.GetLevelObjectiveProgressStr());
  }

  if (level.IsLevelNoCondition()) {
    hide_img_faild_condition();
  } else {
    show_img_faild_condition();
    RefreshImageRes(lose_.condition, level.GetLevelConditionIconRes(), true);
  }
}

void GameResult::RefreshTip(EStringId tip) {
  // A copy, so the breathing callback, which runs after this method has returned, holds its own
  // handle.
  const Bound<ImageView> board = lose_.tips;
  hide_img_faild_tips();
  // Breathing changes the scale, so the board goes back to full size before a new entrance.
  board->set_scale(1);
  if (tip == EStringId::kNone) return;
  show_img_faild_tips();
  SetText(board, "Text_tips", tip, true);
  const Callback breathe = [board] { Actions().ScaleAvgNode(board, kTipBreath, kTipBreathSeconds, true, true); };
  Actions().FadeInScaleNode(board, 0, 1, kTipGrowSeconds, breathe, kTipDelay, true);
}

void GameResult::EnterLoseButtons() {
  for (Button* button : {lose_.back, lose_.replay, lose_.promote, lose_.prop}) ResetControl(button);
  // Back and replay exclude each other, so whichever shows leads, and a visible advised button
  // follows 0.2 seconds after the start that EaseIn returned.
  const float start = EaseIn(lose_.back.visible() ? lose_.back : lose_.replay);
  for (const Bound<Button>& advised : {lose_.promote, lose_.prop}) {
    if (advised.visible()) EaseIn(advised, start + kAdviceLag);
  }
  ResetControl(lose_.close);
  EaseInClose(lose_.close);
}

void GameResult::RecordFailure() {
  const GameLevel& level = Level();
  // Hard levels also report how far the player got; the loss itself is recorded for both kinds.
  if (level.IsHardLevel()) {
    CollectFeature(EGrowthFeatureId::kLevelProgress,
                   {{EGrowthParamId::kChapter, RuntimeInfo::SharedRuntimeInfo().cur_chapter_cls_id()},
                    {EGrowthParamId::kLevelProgress, level.GetLevelProgressForParamValue()}});
  }
  RecordLoss();
}

void GameResult::FailedBack() { LeaveLevel({EScreenAppointStateType::kFailedBack, 0, -1}); }

// The recommendation is read once, so the hand-over state and the screen it leads to agree. A
// decoration wish goes to the decorate screen, any other to the map.
void GameResult::Promote() {
  const GameItemEntry wish = Recommendation();
  const bool decorate = wish.obj_type() == EGameObjectType::kDecoration;
  LeaveLevel(UpgradeAdvice(wish), decorate ? EGameScreenID::kDecorate : EGameScreenID::kGameMap);
}

void GameResult::Replay() {
  const LevelInfo* level = LevelRecord();
  if (!level) return;
  // The record is still read after this exit, so it has to outlive it.
  Level().ExitLevel();
  Level().EnterLevel(level->chapter_id(), level->level_id(), level->cur_progress(), true);
  LockUi();
  // The lock taken above is released in this callback, which captures nothing and so doesn't
  // depend on the panel still being there.
  DelayTimeFunc(kReplayPause, [] {
    UnlockUi();
    ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
  });
}
