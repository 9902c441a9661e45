/*
 * Runs the side button, the info board and the four panels of the levels event on the map.
 * RefreshActivityBtn is the hub: it hides everything without a live event or due reward, keeps the
 * countdown going while the event runs, and afterwards clears the panels and checks for a reward.
 * The keep panel leads either to another run or, after a confirmation, to the reward panel, with
 * the caller's callback handed along. The event is mostly looked up afresh, so the methods cope
 * with its being null.
 */
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityMenuView.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Classes/Implementary/Screen/Menu/Activity/ObjectiveBar.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Actions/Actions.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace event_widgets;

namespace {

constexpr float kPathStepSeconds = 1.2f;
constexpr float kEndButtonDelay = 0.2f;
constexpr float kKeepButtonDelay = 0.4f;

ActivityInfo* Event() { return User().GetActivityList().GetProgressLevelsActivity(); }

// Reports which way the player went at the keep panel, together with the event's id, lives and
// progress. Without an event nothing is reported.
void CollectKeepChoice(const ActivityInfo* event, bool kept) {
  if (!event) return;
  CollectFeature(EGrowthFeatureId::kActivityKeep,
                 FeatureValues{{EGrowthParamId::kActivityId, event->id()},
                               {EGrowthParamId::kActivityLifeCount, event->life_count()},
                               {EGrowthParamId::kActivityObjective, event->GetProgress2FeatureParamIndexValue()}}
                     .WithFlag(EGrowthParamId::kKeepChoice, kept));
}

}  // namespace

void LevelsActivityMenuView::InitView(Node* root) {
  VerifyRoot(root, "LevelsActivityMenuView");
  img_info_.InitObj(GetChild(root, "Image_info"), true);
  help_.Bind(root, "Panel_help");
  keep_.Bind(root, "Panel_keep");
  startover_.Bind(root, "Panel_startover");
  reward_.Bind(root, "Panel_reward");
  UseSideButtonForm("Button_info/Text_time", false);
  InitMenu(GetChild(root, "Image_activity"), {&help_, &keep_, &startover_, &reward_});
}

void LevelsActivityMenuView::RefreshTexts() {
  SetText(img_info_.node(), "Button_start", "Text_words", EStringId::kPlayEvent, true);
  help_.SetText("Text_tips", EStringId::kGiftEndsIn);
  help_.SetText("Image_level/Text_name", EStringId::kEventLevel);
  help_.SetText("Button_start/Text_words", EStringId::kPlayEvent);
  RefreshKeepTexts();
  startover_.SetText("Image_title/Text_title", EStringId::kStreakAtStake);
  startover_.SetText("Text_info", EStringId::kStartOverTips);
  startover_.SetText("Button_startover/Text_words", EStringId::kStartOver);
  reward_.SetText("Image_title/Text_title", EStringId::kEventRewardTitle);
  reward_.SetText("Button_get/Text_words", EStringId::kCollect);
}

void LevelsActivityMenuView::Open() {
  AddTouchListener(img_activity().widget_node(), [this] { is_show_img_info() ? ExitInfo() : EnterInfo(true); });
  AddClickListener(GetChild<Widget>(img_info_.node(), "Button_start"), &PointAtLevel);
  AddClickListener(GetChild<Widget>(img_info_.node(), "Button_help"), [this] { EnterHelp(&PointAtLevel, {}); });
}

void LevelsActivityMenuView::Close() {
  StopSideCountdown();
  help_.Find("Text_time")->StopAllActions();
  // This node carries the delay that calls EffectHelpTips again, so stopping its actions ends the
  // loop, which would otherwise go on calling into a closed view.
  help_.Find("Image_show")->StopAllActions();
}

void LevelsActivityMenuView::AdjustUI() {
  EventMenuView::AdjustUI();
  MakeWayForNotch(img_info_);
}

// Closes one layer per call. If the base class closed something, the info board stays for the next
// call; otherwise the result tells whether the board was there to close.
bool LevelsActivityMenuView::CloseAllUI() {
  if (EventMenuView::CloseAllUI()) return true;
  const bool shown = is_show_img_info();
  hide_img_info();
  return shown;
}

void LevelsActivityMenuView::HideBtnsUI() {
  EventMenuView::HideBtnsUI();
  hide_img_info();
}

// At most one panel is pressed, the first one shown in this order. Back on the start-over panel
// counts as its button and so gives up the progress. The keep panel is not asked, so back never
// makes that choice.
bool LevelsActivityMenuView::OnBackKeyPressed() {
  return help_.PressIfShown() || startover_.PressIfShown("Button_startover") || reward_.PressIfShown("Button_get");
}

void LevelsActivityMenuView::RefreshActivityBtn(bool rearm) {
  ActivityInfo* event = Event();
  if (!event || !(event->IsRunning() || event->CanGetReward())) {
    hide_img_activity();
    return ClosePanels();
  }
  ShowSideButton(*event);
  SetChildText(img_activity().node(), "Image_cur/Text_cur", std::to_string(event->cur_progress()));
  // Moves the board by as much as the side button stands off its initial place. With the button at
  // 340 instead of 300, a board that began at 500 goes to 540. Working from initial positions
  // keeps repeated refreshes from adding up.
  if (img_info_.node() && img_activity().node()) {
    const float rise = img_activity().node()->position_y() - img_activity().initial_pos().y;
    img_info_.node()->set_position_y(img_info_.initial_pos().y + rise);
  }
  if (event->IsRunning()) return CountDownSideButton(*event, rearm);
  // From here on the event has stopped running but a reward can still be got, so its panels make
  // way for the reward check.
  ClosePanels();
  CloseChapterPanel();
  CheckRewardThenOpenChapter();
}

// The board stays closed while the current scene shows another UI.
void LevelsActivityMenuView::EnterInfo(bool with_tips) {
  if (current_scene_world()->IsCurUIShow()) return;
  show_img_info();
  RefreshInfo(with_tips);
}

void LevelsActivityMenuView::RefreshInfo(bool with_tips) {
  ActivityInfo* event = Event();
  if (!event) return hide_img_info();
  const ObjectiveBar bar(img_info_.node());
  bar.FillForLevels(*event, with_tips);
  for (int stage = 0; stage < ObjectiveBar::kStages; ++stage) bar.box(stage)->set_enabled(with_tips);
  GetChild(img_info_.node(), "Button_start").SetVisible(with_tips);
  GetChild(img_info_.node(), "Button_help").SetVisible(with_tips);
}

void LevelsActivityMenuView::EnterHelp(const Callback& on_start, const Callback& on_close) {
  if (!help_.Enter()) return;
  // The caller's callback runs before the level search, so whatever it sets up is in place when
  // the search starts.
  const auto start = [on_start] {
    Call(on_start);
    RuntimeInfo::SharedRuntimeInfo().FindChapterLevelKey(false, true);
  };
  help_.OnClick("Button_start", [=, this] { ExitHelp(start); });
  help_.OnClose([=, this] { ExitHelp(on_close); });
  RefreshHelp();
  help_.EaseIn("Button_start");
  help_.EaseInClose();
  // The tag is the step of the path animation. Resetting it makes each entry start from the first
  // level instead of where the last visit stopped.
  help_.Find("Image_show")->set_tag(0);
  EffectHelpTips();
}

void LevelsActivityMenuView::RefreshHelp() {
  ActivityInfo* event = Event();
  if (!event) return;
  help_.SetText("Image_title/Text_title", event->static_activity().activity_string_id());
  help_.SetText("Text_info", event->GetObjectiveTips());
  ObjectiveBar(help_.Find("Image_reward")).FillForLevels(*event, true);
  RefreshHelpActivityTime();
  RunStarsEffect(help_.Find("Node_stars"));
}

void LevelsActivityMenuView::RefreshHelpActivityTime() {
  ActivityInfo* event = Event();
  // The countdown calls back into this method, so this check is also what closes the panel when
  // time runs out while it is open.
  if (!event || event->IsRunningTimeOut()) return ExitHelp({});
  CountDown(help_.Find<Text>("Text_time"), *event, [this] { RefreshHelpActivityTime(); });
}

// Draws the step stored in the path's tag: levels before it look passed, the one at it current,
// later ones locked. With three levels, steps 0 and 1 move the marker on to the next level, step 2
// fades it out on the last, and step 3 shows all three passed without a marker. Then the tag
// returns to 0, so a round takes 4 steps of 1.2 seconds, or 4.8 seconds.
void LevelsActivityMenuView::EffectHelpTips() {
  const auto path = help_.Find("Image_show");
  const auto marker = GetChild(path, "Image_icon");
  const auto level = [&](int index) { return GetNumberedChild<ImageView>(path, "Image_level", index + 1, false); };
  if (!marker) return;
  const int step = path->tag();
  // The layout decides how long the path is: the loop ends at the first number for which there is
  // no level picture.
  for (int i = 0; level(i); ++i) {
    RefreshImageResId(level(i), i < step    ? EResId::kLevelGrade1
                                : i == step ? EResId::kEventLevelGrade0
                                            : EResId::kLevelLocked);
  }

  // The marker rests for one step after the last level.
  marker->StopAllActions();
  marker.SetVisible(level(step) != nullptr);
  if (level(step)) {
    // The fade on the last level leaves the marker transparent, so the next round has to restore
    // its opacity.
    marker->set_opacity(kFullOpacity);
    marker->set_position_x(level(step)->position_x());
    marker->RunAction(level(step + 1)
                          ? act::MoveTo(kPathStepSeconds, {level(step + 1)->position_x(), marker->position_y()})
                          : act::FadeOut(kPathStepSeconds));
  }
  path->set_tag(level(step) ? step + 1 : 0);
  // Drops a step still waiting from an earlier entry before scheduling the next one. Without this,
  // reopening the panel could leave two loops advancing the same tag.
  path->StopAllActions();
  DelayTimeFunc(
      kPathStepSeconds, [this] { EffectHelpTips(); }, path);
}

void LevelsActivityMenuView::EnterKeep(const Callback& done) {
  if (!keep_.Enter()) return;
  // Both buttons act on the event found at entry, not on one looked up at the tap. It may be null,
  // which KeepGoing and CollectKeepChoice accept.
  ActivityInfo* event = Event();
  keep_.OnClick("Image_end/Button_end", [=, this] { ConfirmEnd(event, done); });
  keep_.OnClick("Image_keep/Button_keep", [=, this] { KeepGoing(event, done); });
  RefreshKeep();
  keep_.EaseIn("Image_end/Button_end", kEndButtonDelay);
  keep_.EaseIn("Image_keep/Button_keep", kKeepButtonDelay);
}

void LevelsActivityMenuView::RefreshKeep() {
  keep_.SetText("Image_title/Text_title", EStringId::kKeepTitle);
  TurnSlowly(keep_.Find("Image_keep/Image_light"));
  RunStarsEffect(keep_.Find("Node_stars"));
}

void LevelsActivityMenuView::EnterStartover(const Callback& done) {
  if (!startover_.Enter()) return;
  // The event is looked up at the tap, and the panel exits and passes `done` on even if the event
  // has gone meanwhile.
  startover_.OnClick("Button_startover", [=, this] {
    if (ActivityInfo* event = Event()) event->GiveUpProgressComplete();
    ExitStartover(done);
  });
  RefreshStartover();
  startover_.EaseIn("Button_startover");
}

void LevelsActivityMenuView::EnterReward(const Callback& done) {
  if (!reward_.EnterOver()) return;
  // A previous claim may have left the light on, so each entry starts with it off.
  hide_img_reward_light();
  const Callback claimed = ThenRefreshButton([=, this] { ExitReward(done); });
  reward_.OnClick("Button_get", [=, this] { ClaimDueReward(reward_, Event(), claimed); });
  RefreshReward();
}

void LevelsActivityMenuView::RefreshReward() {
  ActivityInfo* event = Event();
  if (!event) return;
  FillDueReward(*this, reward_, *event);
  RunStarsEffect(reward_.Find("Node_stars"));
}

void LevelsActivityMenuView::PointAtLevel() {
  GameChapterView* chapters = ViewManager::SharedViewManager().GetChapterView();
  if (chapters && !chapters->FindChapterLevelKey(false)) OpenProgressChapter();
}

void LevelsActivityMenuView::RefreshKeepTexts() {
  keep_.SetText("Image_title/Text_title", EStringId::kKeepTitle);
  keep_.SetText("Text_info", EStringId::kKeepQuestion);
  keep_.SetText("Image_keep/Text_keep", EStringId::kKeepGoingTips);
  keep_.SetText("Image_keep/Button_keep/Text_words", EStringId::kKeepGoing);
  keep_.SetText("Image_end/Button_end/Text_words", EStringId::kEndRun);
  // The line beside the end button names the event, so without an event it is left as it was.
  if (const ActivityInfo* event = Event()) {
    const GameStringTbl& texts = GameStringTbl::SharedGameStringTbl();
    const std::string& name = texts.str(event->static_activity().activity_string_id());
    keep_.SetText("Image_end/Text_end", texts.sign_str(EStringId::kEndRunTips, name, "#"));
  }
}

// These tip methods wrap the widget in a temporary ObjectiveBar. The tip's visibility lives in the
// widget, so nothing is lost when the wrapper goes.
void LevelsActivityMenuView::show_node_info_reward() const { ObjectiveBar(img_info_.node()).tip().Show(); }
void LevelsActivityMenuView::hide_node_info_reward() const { ObjectiveBar(img_info_.node()).tip().Hide(); }
bool LevelsActivityMenuView::is_show_node_info_reward() const { return ObjectiveBar(img_info_.node()).tip().visible(); }
void LevelsActivityMenuView::show_node_help_reward() const { ObjectiveBar(help_.Find("Image_reward")).tip().Show(); }
void LevelsActivityMenuView::hide_node_help_reward() const { ObjectiveBar(help_.Find("Image_reward")).tip().Hide(); }
bool LevelsActivityMenuView::is_show_node_help_reward() const {
  return ObjectiveBar(help_.Find("Image_reward")).tip().visible();
}

// Leaves out the reward panel on purpose of order: a button refresh that ends here does not cut
// off a claim in progress.
void LevelsActivityMenuView::ClosePanels() {
  ExitInfo();
  ExitHelp({});
  ExitKeep({});
  ExitStartover({});
}

void LevelsActivityMenuView::KeepGoing(ActivityInfo* event, const Callback& done) {
  // Reported before the run continues, so the values are those the player saw when choosing.
  CollectKeepChoice(event, true);
  if (event) event->ContinueRun();
  ExitKeep(done);
}

// The end button only asks. The keep panel stays open behind the question, and either answer
// closes it: going on takes the same path as the panel's own keep button, while ending opens the
// reward panel once the keep panel has exited.
void LevelsActivityMenuView::ConfirmEnd(ActivityInfo* event, const Callback& done) {
  const auto end = [=, this] {
    ExitKeep([=, this] { EnterReward(done); });
    CollectKeepChoice(event, false);
  };
  // The callbacks and the two labels at the end are in the same order: keep going first, end
  // second. Swapping one pair alone would make the buttons do the opposite of what they say.
  MsgBoxView::Ask(EStringId::kEndRunConfirm, Guard([=, this] { KeepGoing(event, done); }), Guard(end), nullptr, true,
                  false, true, EStringId::kKeepGoing, EStringId::kEndRun);
}
