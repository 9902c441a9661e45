/*
 * Runs the rank event's side button on the map and its info, help, rules and final-rank panels.
 * The event is looked up again through Event() when it is needed, and null means that there is
 * none. Opening a panel binds the callbacks of that opening, fills the panel and eases its buttons
 * in; leaving it passes on what should happen next. When the time is up, an open info, help or
 * chapter panel is left first, and CheckRewardThenOpenChapter follows.
 */
#include "Classes/Implementary/Screen/Menu/Activity/RankActivityMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr std::string_view kInfoTime = "Image_info/Image_time/Text_time";
constexpr std::string_view kHelpTime = "Image_time/Text_time";
constexpr std::string_view kInfoStart = "Image_info/Button_start";
constexpr std::string_view kInfoReward = "Image_info/Button_reward";
constexpr std::string_view kInfoRules = "Image_info/Image_describe";
constexpr std::string_view kTrack = "Image_info/Node_progress";
constexpr std::string_view kTrackTip = "Image_info/Node_progress/Node_info";
constexpr int kRuleSteps = 5;
constexpr Color kRankingScrollBarColor{254, 252, 203};

ActivityInfo* Event() { return User().GetActivityList().GetProgressRankActivity(); }

void SetLit(Node* node, bool lit) { hub::SetGrey(node, !lit); }

// With no event nothing is claimed and `done` does not run.
void ClaimRankReward(const Callback& done) {
  if (ActivityInfo* event = Event()) RuntimeInfo::SharedEconomyManager().GetRankActivityRankingReward(event, done);
}

}  // namespace

void RankActivityMenuView::InitView(Node* root) {
  VerifyRoot(root, "RankActivityMenuView");
  info_.Bind(root, "Panel_info");
  // This panel's close button sits under Image_info, so its path is set here, before anything
  // binds or eases it.
  info_.set_close_path("Image_info/Image_close");
  help_.Bind(root, "Panel_help");
  describe_.Bind(root, "Panel_describe");
  reward_.Bind(root, "Panel_reward");
  // The list, the rows and the tips are looked up from the info panel's board, so their paths
  // start there and not at `root`.
  Bind(ranking_, info_.board(), "ScrollView_rank")->set_scroll_bar_color(kRankingScrollBarColor);
  Bind(row_template_, info_.board(), "Image_rank_template");
  Bind(user_row_, info_.board(), "Image_rank_user");
  Bind(rank_rewards_, info_.board(), "Node_rewards");
  Bind(rank_tips_, info_.board(), "Image_info/Image_rank_tips");
  // The rules only ever lie over another panel, so they do not count as a menu.
  InitMenu(GetChild(root, "Image_activity"), {&help_, &info_, &reward_});
}

void RankActivityMenuView::RefreshTexts() {
  reward_.SetText("Image_title/Text_title", EStringId::kEventRewardTitle);
  reward_.SetText("Button_reward/Text_words", EStringId::kCollect);
  describe_.SetText("Button_start/Text_words", EStringId::kPlayEvent);
  help_.SetText("Button_start/Text_words", EStringId::kPlayEvent);
  help_.SetText("Text_tips", EStringId::kRankEventHint);
  info_.SetText("Image_info/Button_start/Text_words", EStringId::kPlayEvent);
  info_.SetText("Image_info/Button_reward/Text_words", EStringId::kCollect);
  info_.SetText("Image_info/Image_rank_tips/Text_words", EStringId::kRankEventStep5);
  info_.SetText("Image_rank/Text_words", EStringId::kRanking);
  info_.SetText("Image_reward/Text_words", EStringId::kRankPrizes);
  info_.SetText("Node_rewards/Image_rank/Text_words", EStringId::kRankColumn);
  info_.SetText("Node_rewards/Image_reward/Text_words", EStringId::kPrizeColumn);
}

void RankActivityMenuView::RefreshData() {
  hide_img_info_rank_player_template();
  // The rules panel is not in the list given to InitMenu, so it is hidden by hand.
  hide_describe();
  EventMenuView::RefreshData();
}

// Gives the widgets handlers with empty callbacks. EnterInfo and EnterHelp bind the start buttons
// again with the callbacks of their own opening.
void RankActivityMenuView::Open() {
  AddTouchListener(img_activity().widget_node(), [this] { EnterInfo({}, {}); });
  info_.OnClick(kInfoStart, [this] { ExitInfo(ThenFindLevel({})); });
  help_.OnClick("Button_start", [this] { ExitHelp(ThenFindLevel({})); });
  AddTouchListenerNormal(describe_.panel(), [this] { ExitDescribe({}); });
  describe_.OnClose([this] { ExitDescribe({}); });
  AddTouchListener(info_.Find<Widget>("Image_reward"), [this] { RefreshInfoRankRewards(); });
  AddTouchListener(info_.Find<Widget>("Image_rank"), [this] { RefreshInfoRankPlayers(); });
}

// The countdowns are given callbacks that use this view, so the actions on both time texts and the
// side button's countdown are stopped when it closes.
void RankActivityMenuView::Close() {
  info_.Find(kInfoTime)->StopAllActions();
  StopSideCountdown();
  help_.Find(kHelpTime)->StopAllActions();
}

void RankActivityMenuView::HideBtnsUI() {
  EventMenuView::HideBtnsUI();
  hide_info();
}

void RankActivityMenuView::RefreshActivityBtn(bool rearm) {
  if (ActivityInfo* event = Event()) {
    ShowSideButton(*event);
    return event->IsRunningTimeOut() ? HandleTimeUp() : CountDownSideButton(*event, rearm);
  }
  // A button that still shows means the event has gone since the last call, so the button and the
  // panels are put away once. Later calls stop here.
  if (!is_show_img_activity()) return;
  hide_img_activity();
  ExitInfo({});
  ExitHelp({});
  CloseChapterPanel();
}

void RankActivityMenuView::EnterInfo(const Callback& done, const Callback& cancelled) {
  if (!info_.Enter()) return;
  RefreshInfo();
  // Read back from the button that RefreshInfo has just shown or hidden, so this has to stay below
  // that call.
  const bool reward_due = is_show_btn_info_reward();
  // The claim waits until the panel has left, as the final-rank panel may open after it. The
  // lambdas copy the callbacks because they run long after this method has returned.
  const Callback claim = [=, this] { ExitInfo([=, this] { ClaimDueRewards(done); }); };
  const Callback start = [=, this] { ExitInfo(ThenFindLevel(done)); };
  info_.OnClick(kInfoReward, claim);
  info_.OnClick(kInfoStart, start);
  info_.OnClose(reward_due ? claim : [=, this] { ExitInfo(cancelled); });

  const auto rules = info_.Find<Widget>(kInfoRules);
  reward_due ? hide_img_info_describe() : show_img_info_describe();
  // Start on the rules panel goes through two exits: the rules leave, then `start` takes the info
  // panel away, and only then is a level looked for.
  AddTouchListener(rules, [=, this] { EnterDescribe(start); });
  info_.EaseIn(reward_due ? kInfoReward : kInfoStart);
  info_.EaseInClose();
}

// The ranking may still be on its way when the panel leaves, so the request is cancelled along
// with it. RefreshActivityBtn calls this without checking that the panel is open.
void RankActivityMenuView::ExitInfo(const Callback& next) {
  info_.Exit(next);
  User().GetRankPlayerList().CancelPostActivityRanking();
}

void RankActivityMenuView::RefreshInfo() {
  ActivityInfo* event = Event();
  if (!event) return;
  info_.SetText("Image_info/Image_title/Text_title", event->static_activity().activity_string_id());
  info_.SetText("Image_info/Text_info", event->GetObjectiveTips());
  info_.SetPicture("Image_info/Image_icon", event->GetElementRes());

  // Once the time is up this counts the final rank's reward too.
  const bool reward_due = event_widgets::IsRewardToClaim(*event);
  // The reward and start buttons are never shown together: one takes the other's place.
  reward_due ? show_btn_info_reward() : hide_btn_info_reward();
  reward_due ? hide_btn_info_start() : show_btn_info_start();
  RefreshTrack(*event, !reward_due);

  const auto medal = info_.Find("Image_info/Image_rank_progress");
  SetLit(medal, event->CanGetRankReward());
  AddTouchListener(GetChild<Widget>(medal, "Image_icon"), [this] { RefreshInfoRankRewards(); });
  // Each refresh brings the player back to the ranking tab and asks for the ranking again.
  RefreshInfoRankPlayers();
  RefreshInfoActivityTime();
  RunStarsEffect(info_.Find("Image_info/Node_stars"));
}

void RankActivityMenuView::RefreshInfoActivityTime() {
  ActivityInfo* event = Event();
  if (!event) return ExitInfo({});
  const Callback again = [this] { RefreshInfoActivityTime(); };
  // The countdown gets this same method as its callback, which keeps the text and the check below
  // going. Once the time is up it gets an empty callback instead, so the chain ends and the panel
  // leaves.
  CountDown(info_.Find<Text>(kInfoTime), *event, event->IsRunningTimeOut() ? Callback() : again);
  if (event->IsRunningTimeOut()) ExitInfo(&CheckRewardThenOpenChapter);
}

void RankActivityMenuView::EnterHelp(const Callback& done, const Callback& cancelled) {
  if (!help_.Enter()) return;
  const Callback start = [=, this] { ExitHelp(ThenFindLevel(done)); };
  help_.OnClick("Button_start", start);
  help_.OnClose([=, this] { ExitHelp(cancelled); });
  // As in the info panel, the rules get `start`, so their start button closes the help panel too
  // before a level is looked for.
  AddTouchListener(help_.Find<Widget>("Image_help"), [=, this] { EnterDescribe(start); });
  RefreshHelp();
  help_.EaseIn("Button_start");
  help_.EaseInClose();
}

void RankActivityMenuView::RefreshHelp() {
  const ActivityInfo* event = Event();
  if (!event) return;
  help_.SetText("Image_title/Text_title", event->static_activity().activity_string_id());
  help_.SetText("Text_info", event->GetObjectiveDetail(), true);
  help_.SetPicture("Image_good", event->GetElementRes());
  RefreshHelpActivityTime();
  RunStarsEffect(help_.Find("Node_stars"));
}

void RankActivityMenuView::RefreshHelpActivityTime() {
  ActivityInfo* event = Event();
  if (!event) return ExitHelp({});
  const Callback again = [this] { RefreshHelpActivityTime(); };
  CountDown(help_.Find<Text>(kHelpTime), *event, event->IsRunning() ? again : Callback());
  // Help goes by IsRunning, where the info panel goes by IsRunningTimeOut, so here any state of
  // the event other than running closes the panel.
  if (!event->IsRunning()) ExitHelp(&CheckRewardThenOpenChapter);
}

void RankActivityMenuView::EnterDescribe(const Callback& next) {
  // Opened through MenuIn directly and not through Enter, since the info or help panel below is
  // still up at this point.
  if (!MenuIn(describe_.panel(), describe_.board())) return;
  describe_.OnClick("Button_start", [=, this] { ExitDescribe(next); });
  describe_.OnClose([this] { ExitDescribe({}); });
  RefreshDecribe();
  describe_.EaseIn("Button_start");
  describe_.EaseInClose();
}

void RankActivityMenuView::ExitDescribe(const Callback& next) {
  MenuOut(describe_.panel(), describe_.board(), next, kMenuInSound);
}

void RankActivityMenuView::RefreshDecribe() {
  const ActivityInfo* event = Event();
  if (!event) return;
  describe_.SetText("Image_title/Text_title", event->static_activity().activity_string_id());
  for (int step = 0; step < kRuleSteps; ++step) {
    // The event counts its steps from 0 and the widgets from 1, so step 0 fills Image_step1 and
    // step 4, the last, fills Image_step5.
    describe_.SetText("Image_step" + std::to_string(step + 1) + "/Text_info", event->GetObjectiveDesc(step));
  }
}

void RankActivityMenuView::EnterRankReward(const Callback& done) {
  if (!reward_.EnterOver()) return;
  // The reward is claimed only after the panel has left, and `finish` is handed to the claim, so
  // `done` follows the claim and not the tap.
  const Callback claim = [finish = ThenRefreshButton(done)] { ClaimRankReward(finish); };
  reward_.OnClick("Button_reward", [=, this] { ExitRankReward(claim); });
  RefreshRankReward();
  reward_.EaseIn("Button_reward");
}

void RankActivityMenuView::ExitRankReward(const Callback& next) { MenuOut(reward_.panel(), reward_.board(), next); }

void RankActivityMenuView::RefreshRankReward() {
  // The rank comes from the player list and not from the event, so the text shows the rank that
  // list holds at this moment.
  const std::int64_t rank = User().GetRankPlayerList().user_cur_ranking();
  reward_.SetText("Text_info",
                  GameStringTbl::SharedGameStringTbl().sign_str(EStringId::kFinalRank, std::to_string(rank), "#"));
  RunStarsEffect(reward_.Find("Node_stars"));
}

void RankActivityMenuView::show_btn_info_start() const { info_.Find(kInfoStart).Show(); }
void RankActivityMenuView::hide_btn_info_start() const { info_.Find(kInfoStart).Hide(); }
bool RankActivityMenuView::is_show_btn_info_start() const { return info_.Find(kInfoStart).visible(); }
void RankActivityMenuView::show_btn_info_reward() const { info_.Find(kInfoReward).Show(); }
void RankActivityMenuView::hide_btn_info_reward() const { info_.Find(kInfoReward).Hide(); }
// EnterInfo takes this as the sign that a reward is due, so changing the button's visibility
// before that check changes which handlers the panel gets.
bool RankActivityMenuView::is_show_btn_info_reward() const { return info_.Find(kInfoReward).visible(); }
void RankActivityMenuView::show_img_info_describe() const { info_.Find(kInfoRules).Show(); }
void RankActivityMenuView::hide_img_info_describe() const { info_.Find(kInfoRules).Hide(); }
void RankActivityMenuView::show_node_info_reward() const { info_.Find(kTrackTip).Show(); }
void RankActivityMenuView::hide_node_info_reward() const { info_.Find(kTrackTip).Hide(); }
bool RankActivityMenuView::is_show_node_info_reward() const { return info_.Find(kTrackTip).visible(); }

// Only one panel is left, the first found open in the order info, help, chapter, and `next` is
// passed to its exit. With none of them open `next` runs at once. The chapter view may be missing,
// hence the null check.
void RankActivityMenuView::HandleTimeUp() {
  const Callback next = &CheckRewardThenOpenChapter;
  GameChapterView* chapters = ViewManager::SharedViewManager().GetChapterView();
  if (is_show_info()) return ExitInfo(next);
  if (is_show_help()) return ExitHelp(next);
  if (chapters && chapters->is_show_store_bg()) return chapters->ExitChapterInfo(next);
  next();
}

// A final-rank reward that can already be had is claimed directly, without its own panel.
// Otherwise the progress rewards are collected first. With no event the method returns and `done`
// does not run.
void RankActivityMenuView::ClaimDueRewards(const Callback& done) {
  ActivityInfo* event = Event();
  if (!event) return;
  const Callback finish = ThenRefreshButton(done);
  if (event->CanGetRankReward()) return ClaimRankReward(finish);
  // The question is put again inside the callback, because the answer may be different once the
  // progress rewards are in. If the rank reward is now open, its panel is shown before `finish`
  // gets its turn.
  const auto then = [=, this] { event->CanGetRankReward() ? EnterRankReward(finish) : finish(); };
  RuntimeInfo::SharedEconomyManager().GetGoodsActivityProgressReward(event, Guard(then));
}

void RankActivityMenuView::RefreshTrack(ActivityInfo& event, bool with_tips) {
  // The track is lit as far as the player has come, but not past a reward that is still waiting.
  bool reward_waits = false;
  for (int stage = 0; stage < event.GetObjectiveSize(); ++stage) {
    const auto slot = GetNumberedChild(info_.Find(kTrack), "Image_reward", stage + 1);
    // An objective without a slot in the layout is passed over, and the rest of the track is still
    // filled.
    if (!slot) continue;
    const auto gift = GetChild<Widget>(slot, "Image_gift");
    // Worked out before `reward_waits` takes in this stage, so the stage whose reward waits is
    // itself still lit. With a running index of 2 and the reward of stage 1 waiting, stages 0 and
    // 1 are lit and stage 2 is not.
    const bool lit = !reward_waits && stage <= event.GetCurProgressRunningIndex();
    const bool taken = event.IsRewardGot(stage);
    const bool waits = event.IsProgressFulfilIndex(stage) && !taken;
    reward_waits = reward_waits || waits;

    SetLit(slot, lit);
    event_widgets::RockIf(gift, waits);
    GetChild(gift, "Sprite_flag").SetVisible(taken);
    GetChild(slot, "Image_limit").SetVisible(lit && !taken);
    SetChildText(slot, "Image_limit/Text_limit", event.GetCurProgressStr(stage));
    // RefreshInfo turns the tips off while a reward is due. The gifts' listeners and enabled state
    // are then left as they are.
    if (!with_tips) continue;
    gift->set_enabled(!taken);
    // The handler keeps a reference to the event, so the event has to live as long as this
    // listener does.
    AddTouchListener(gift, [this, &event, stage, slot] { ToggleRewardTip(event, stage, *slot.get()); });
  }
  // A tip left open could describe a stage as it was before this refresh.
  hide_node_info_reward();
}

void RankActivityMenuView::ToggleRewardTip(ActivityInfo& event, int stage, const Node& slot) {
  // The tip is placed one slot height above the slot's position. Odd stages use the right-hand
  // form and even ones the left: stage 1 gets kRight, stages 0 and 2 get kLeft.
  event_widgets::ToggleRewardTip(event, info_.Find(kTrackTip), 0, stage, slot.position() + Vec2{0, slot.height()},
                                 stage % 2 == 1 ? ERewardTipsPosType::kRight : ERewardTipsPosType::kLeft);
  HideRankTips();
}

// The tips breathe while the prize tab is open, so their action is stopped as well; hiding alone
// would leave it on the node.
void RankActivityMenuView::HideRankTips() {
  rank_tips_->StopAllActions();
  hide_img_info_rank_tips();
}
