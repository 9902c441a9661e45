/*
 * Drives the goods event's side button and its two panels on the map. RefreshActivityBtn decides
 * whether the button shows and, once the event no longer runs, closes the panels before the reward
 * check. The info panel doubles as the reward panel: RefreshInfo chooses which of its two main
 * buttons is visible, and EnterInfo wires the handlers from that choice. Claims and level searches
 * run as exit callbacks of the panel they were started from.
 */
#include "Classes/Implementary/Screen/Menu/Activity/GoodsActivityMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Classes/Implementary/Screen/Menu/Activity/ObjectiveBar.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr std::string_view kTime = "Image_time/Text_time";
// The help panel's objective shows the element three times.
constexpr int kGoodsPictures = 3;

// Looked up again at each use rather than stored, since the event can go away while the view
// lives. The result can be null, and each caller checks it.
ActivityInfo* Event() { return User().GetActivityList().GetProgressGoodsActivity(true); }

}  // namespace

void GoodsActivityMenuView::InitView(Node* root) {
  VerifyRoot(root, "GoodsActivityMenuView");
  info_.Bind(root, "Panel_info");
  help_.Bind(root, "Panel_help");
  InitMenu(GetChild(root, "Image_activity"), {&help_, &info_});
}

void GoodsActivityMenuView::RefreshTexts() {
  for (const EventPanel* panel : {&info_, &help_}) {
    panel->SetText("Image_title/Text_title", EStringId::kGoodsEventTitle);
    panel->SetText("Button_start/Text_words", EStringId::kPlayEvent);
  }
  info_.SetText("Button_reward/Text_words", EStringId::kCollect);
  help_.SetText("Text_tips", EStringId::kGoodsEventHint);
}

void GoodsActivityMenuView::Open() {
  AddTouchListener(img_activity().widget_node(), [this] { EnterInfo({}, {}); });
  info_.OnClick("Button_start", [this] { ExitInfo(ThenFindLevel({})); });
  help_.OnClick("Button_start", [this] { ExitHelp(ThenFindLevel({})); });
}

void GoodsActivityMenuView::Close() {
  StopSideCountdown();
  // The callback given to the panel's countdown captures this view, so actions left on the clock
  // text must not outlive its closing.
  info_.Find(kTime)->StopAllActions();
}

void GoodsActivityMenuView::HideBtnsUI() {
  EventMenuView::HideBtnsUI();
  info_.Hide();
}

void GoodsActivityMenuView::RefreshActivityBtn(bool rearm) {
  ActivityInfo* event = Event();
  if (!event || !(event->IsRunning() || event->CanGetReward() || !event->IsCurProgressFinalFulfil())) {
    // With the button already hidden the panels were closed by an earlier pass, so repeated
    // refreshes without an event do nothing.
    if (!is_show_img_activity()) return;
    hide_img_activity();
    return CloseEverything();
  }
  ShowSideButton(*event);
  if (event->IsRunning()) return CountDownSideButton(*event, rearm);
  CloseEverything();
  CheckRewardThenOpenChapter();
}

void GoodsActivityMenuView::EnterInfo(const Callback& on_start_or_claim, const Callback& on_close) {
  if (!info_.Enter()) return;
  // Must come before the next line: RefreshInfo sets the visibility of Button_reward, and that
  // visibility is then read to choose the close handler and the button that eases in.
  RefreshInfo();
  const bool reward_due = info_.Find("Button_reward").visible();
  const Callback claim = [=, this] { ExitInfo([=, this] { Claim(on_start_or_claim); }); };
  info_.OnClick("Button_reward", claim);
  info_.OnClick("Button_start", [=, this] { ExitInfo(ThenFindLevel(on_start_or_claim)); });
  info_.OnClose(reward_due ? claim : [=, this] { ExitInfo(on_close); });
  info_.EaseIn(reward_due ? "Button_reward" : "Button_start");
  info_.EaseInClose();
}

void GoodsActivityMenuView::RefreshInfo() {
  ActivityInfo* event = Event();
  if (!event) return;
  info_.SetPicture("Image_icon", event->GetElementRes());
  info_.SetText("Text_info", event->GetObjectiveTips());

  const bool reward_due = event_widgets::IsRewardToClaim(*event);
  info_.Find("Button_reward").SetVisible(reward_due);
  info_.Find("Button_start").SetVisible(!reward_due);

  const ObjectiveBar bar(info_.Find("Image_reward"));
  bar.Fill(*event);
  // With a reward due the boxes get no tap handlers, which leaves claiming as the panel's main
  // action.
  if (!reward_due) bar.ListenToBoxes(*event);
  for (int stage = 0; stage < ObjectiveBar::kStages; ++stage) {
    const bool taken = event->IsRewardGot(stage);
    // A box rocks only between reaching its objective and taking its reward. With stage 0 taken,
    // stage 1 reached and stage 2 open, box 0 shows its flag, box 1 rocks and box 2 keeps its
    // label.
    event_widgets::RockIf(bar.box(stage), event->IsProgressFulfilIndex(stage) && !taken);
    if (!reward_due) bar.box(stage)->set_enabled(!taken);
    // Taking the last reward ends the event.
    if (stage == ObjectiveBar::kStages - 1) continue;
    GetChild(bar.box(stage), "Sprite_flag").SetVisible(taken);
    bar.label(stage).SetVisible(!taken);
  }
  RefreshInfoActivityTime();
  RunStarsEffect(info_.Find("Node_stars"));
}

void GoodsActivityMenuView::RefreshInfoActivityTime() {
  ActivityInfo* event = Event();
  const bool running = event && event->IsRunning();
  const Callback again = [this] { RefreshInfoActivityTime(); };
  // While the event runs, the countdown is given this method as its callback, so each refresh
  // arranges the next. An event that has ended gets an empty callback, which breaks the chain.
  if (event) CountDown(info_.Find<Text>(kTime), *event, running ? again : Callback());
  if (!running) ExitInfo({});
}

void GoodsActivityMenuView::EnterHelp(const Callback& on_start, const Callback& on_close) {
  if (!help_.Enter()) return;
  help_.OnClick("Button_start", [=, this] { ExitHelp(ThenFindLevel(on_start)); });
  help_.OnClose([=, this] { ExitHelp(on_close); });
  RefreshHelp();
  help_.EaseIn("Button_start");
  help_.EaseInClose();
}

void GoodsActivityMenuView::RefreshHelp() {
  const ActivityInfo* event = Event();
  if (!event) return;
  help_.SetText("Node_objective/Text_objective", event->GetObjectiveDesc(-1), true);
  help_.SetText("Text_info", event->GetObjectiveDetail());
  // The picture widgets are numbered from 1, hence Image_good1 to Image_good3.
  for (int number = 1; number <= kGoodsPictures; ++number) {
    help_.SetPicture("Node_objective/Image_good" + std::to_string(number), event->GetElementRes());
  }
  RunStarsEffect(help_.Find("Node_stars"));
}

// Exits the panels directly instead of through their close buttons, so a due reward is not claimed
// here and no caller's callback is run.
void GoodsActivityMenuView::CloseEverything() {
  ExitInfo({});
  ExitHelp({});
  CloseChapterPanel();
}

void GoodsActivityMenuView::Claim(const Callback& done) {
  if (ActivityInfo* event = Event()) {
    RuntimeInfo::SharedEconomyManager().GetGoodsActivityProgressReward(event, ThenRefreshButton(done));
  }
}
