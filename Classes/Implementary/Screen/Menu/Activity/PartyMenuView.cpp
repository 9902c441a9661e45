/*
 * Runs the info, help and reward panels of a party menu and leaves to subclasses how the grid is
 * filled and what follows a claim. InitParty has to come first, since it binds the widgets that
 * the rest uses. OpenInfo, OpenHelp and OpenReward enter a panel, wire its buttons, pass the party
 * to set_shown_party and then refresh; the refreshes read it back through shown_party(). The info
 * panel's countdown calls its own refresh again, which notices when the party's time is up.
 */
#include "Classes/Implementary/Screen/Menu/Activity/PartyMenuView.h"

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Engine/Animation/Armature.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace event_widgets;

namespace {

constexpr std::string_view kTime = "Image_time/Text_time";
constexpr int kTitleFont = 40;  // points
// The grid shows three full rows at least, and fills a row every step.
constexpr int kLeastCells = 3 * PartyMenuView::kColumns;
constexpr float kGridStepSeconds = 0.01f;

}  // namespace

void PartyMenuView::RefreshTexts() {
  SetText(detail_, "Image_prop", "Text_words", EStringId::kBoosters);
  SetText(detail_, "Image_prop", "Image_tips", "Text_words", EStringId::kRecommended);
  SetText(detail_, "Button_start", "Text_words", EStringId::kStart);
  help_.SetText("Button_start/Text_words", EStringId::kPlayEvent);
  reward_.SetText("Image_title/Text_title", EStringId::kEventRewardTitle);
  reward_.SetText("Button_get/Text_words", EStringId::kCollect);
}

void PartyMenuView::RefreshData() {
  EventMenuView::RefreshData();
  hide_ani_info_level_pass();
}

void PartyMenuView::Open() {
  grid_->set_event_handler([this](ScrollView&, EScrollEvent event) {
    // The tip is not part of the grid's content, so it would stay behind at its old place while
    // the cells move.
    if (event == EScrollEvent::kMoved) hide_node_info_reward();
  });
}

void PartyMenuView::Close() {
  RuntimeInfo::SharedFunctionPropCollection().ClearPropsRes();
  // Ends the countdown on this text, which would otherwise call RefreshInfoActivityTime after the
  // menu has closed.
  info_.Find(kTime)->StopAllActions();
  StopSideCountdown();
}

bool PartyMenuView::OnBackKeyPressed() {
  // The first panel that takes the key ends the chain, so one press acts on one panel, with info
  // before help before reward. The reward panel answers through its collect button, so going back
  // there claims the gift.
  return info_.PressIfShown() || help_.PressIfShown() || reward_.PressIfShown("Button_get");
}

void PartyMenuView::ExitInfo(const Callback& done) {
  info_.Exit(done);
  info_.Find(kTime)->StopAllActions();
  // Undoes the SetCurPlayParty of RefreshInfoDetail.
  RuntimeInfo::SharedActivityManager().ClearCurPlayParty();
}

void PartyMenuView::RefreshInfoActivityTime() {
  ActivityInfo* party = shown_party();
  if (!party) return;
  // The info panel stays: the check for a last reward starts from it.
  if (party->IsRunningTimeOut()) return ExitHelp({});
  // The countdown comes back to this method, so the null and time-out checks above run again each
  // time.
  CountDown(info_.Find<Text>(kTime), *party, [this] { RefreshInfoActivityTime(); });
}

Widget* PartyMenuView::GetSubInfoItem(int tag) const { return dynamic_cast<Widget*>(grid_->GetChildByTag(tag)); }

void PartyMenuView::InitParty(Node* root, std::string_view side_buttons, std::string_view reward_tip) {
  info_.Bind(root, "Panel_info");
  help_.Bind(root, "Panel_help");
  reward_.Bind(root, "Panel_reward");
  Bind(grid_, info_.board(), "Node_levels/ScrollView_levels")->set_scroll_bar_enabled(false);
  Bind(reward_tip_, info_.board(), reward_tip);
  Bind(detail_, info_.board(), "Node_detail");
  level_pass_.InitAniEventObj(info_.Find<Armature>("Node_levels/ani_grade"), true);
  InitMenu(GetChild(root, side_buttons), {&info_, &help_, &reward_});
}

void PartyMenuView::OpenInfo(ActivityInfo* party, const Callback& built) {
  // When the panel refuses to enter, the shown party and the listeners stay as they were.
  if (!info_.Enter()) return;
  // Help opened from here returns to this panel when closed. The way back passes an empty
  // callback, so `built` is not handed on to a second opening.
  const Callback come_back = [=, this] { OpenInfo(party, {}); };
  info_.OnClose([this] { ExitInfo({}); });
  AddTouchListener(info_.Find<Widget>("Image_help"),
                   [=, this] { ExitInfo([=, this] { OpenHelp(party, {}, come_back); }); });
  info_.EaseInClose();
  // Has to precede the refresh, which asks shown_party() for the party to draw.
  set_shown_party(party);
  RefreshInfo(built);
}

void PartyMenuView::OpenHelp(ActivityInfo* party, const Callback& on_start, const Callback& on_close) {
  if (!help_.Enter()) return;
  // Runs after the help panel's exit. The info panel is opened first and on_start is called
  // straight after, without waiting for the grid to fill.
  const auto start = [=, this] {
    OpenInfo(party, {});
    Call(on_start);
  };
  help_.OnClick("Button_start", [=, this] { ExitHelp(start); });
  help_.OnClose([=, this] { ExitHelp(on_close); });
  set_shown_party(party);
  RefreshHelp();
  help_.EaseIn("Button_start");
  help_.EaseInClose();
}

void PartyMenuView::OpenReward(ActivityInfo* party, const Callback& done) {
  if (!reward_.EnterOver()) return;
  hide_img_reward_light();
  reward_.OnClick("Button_get", [=, this] { Claim(party, done); });
  set_shown_party(party);
  RefreshReward();
}

void PartyMenuView::RefreshSideButton(ActivityInfo* party, Widget* button, float base_y, const Callback& again) {
  const auto close_panels = [&] {
    // With several parties, the end of one must not close panels that show another.
    if (party != shown_party()) return;
    ExitInfo({});
    ExitHelp({});
  };
  if (!button) return;
  if (!party || !(party->IsRunning() || party->CanGetReward())) {
    // A button that is already hidden means the end was handled before, so repeated refreshes do
    // not close the panels again.
    if (!button->visible()) return;
    button->set_visible(false);
    return close_panels();
  }
  FillSideButton(button, *party, base_y);
  if (party->IsRunning()) return CountDown(SideTime(button), *party, again);
  // Reached when the time is over but a reward is still due: the button stays, and the panels give
  // way to the reward check.
  close_panels();
  CheckRewardThenOpenChapter();
}

void PartyMenuView::BeginInfo(ActivityInfo& party) {
  hide_node_info_reward();
  hide_node_info_detail();
  SetText(info_.Find<Text>("Image_title/Text_words"), party.GetActivityName(), true, false, kTitleFont);
  ApplySkin(info_, party.static_activity(), {1, 2}, true);
  RefreshInfoActivityTime();
}

void PartyMenuView::FillGrid(int count, int left_margin, Vec2 spacing, const ItemCallback& fill,
                             const std::function<Widget*()>& scroll_target, Widget* row_decoration,
                             Vec2 decoration_offset) {
  // Input stays off while cells are still being added; the callback from ThenCheckReward turns it
  // on again.
  grid_->set_enabled(false);
  // The columns are passed twice: once as the grid's width and once as the number of cells per
  // step. Twelve cells thus take four steps of 0.01 seconds.
  InitScrollItemsForSubstep(grid_, info_.Find<Widget>("Node_levels/Panel_template"), count, kLeastCells, kColumns,
                            left_margin, spacing, kColumns, kGridStepSeconds, fill, {}, scroll_target, true,
                            row_decoration, decoration_offset, nullptr);
}

void PartyMenuView::FillLevelCell(Widget& cell, ChapterInfo& chapter, LevelInfo& level, EResId look, bool passed) {
  GetChild(&cell, "Image_name").Show();
  SetChildText(&cell, "Image_name/Text_name", level.GetLevelName());
  PaintLevel(GetChild<ImageView>(&cell, "Image_icon"), GetChild<ImageView>(&cell, "Image_icon/Image_chapter"),
             GetChild(&cell, "Image_pass"), look, chapter.GetChapterIcon(), passed);
}

void PartyMenuView::PlayLevelPass(LevelInfo& passed, Node& cell, const Callback& done) {
  // The effect and the cell have different parents, so the cell's world position is converted to
  // the space of the effect's parent.
  if (Node* effect = level_pass_.node())
    effect->set_position(effect->parent()->ConvertToNodeSpace(cell.WorldPosition()));
  show_ani_info_level_pass();
  Common::SharedAudio().PlayEffect(EAudioId::kUpgrade);
  level_pass_.StopAll();
  level_pass_.PlayMovementEventAni(EAniId::kLevelGradeUp, [this, done](EMovementEvent event) {
    // Other movement events are ignored, so the effect is hidden and `done` runs at the completed
    // movement alone.
    if (event != EMovementEvent::kComplete) return;
    hide_ani_info_level_pass();
    Call(done);
  });
  // Called as soon as the animation has been started, not when it completes, so the new grade does
  // not depend on the animation reaching its end.
  passed.TriggerNewGrade();
}

Callback PartyMenuView::ThenCheckReward(ActivityInfo* party) {
  const Callback come_back = Guard([=, this] {
    // After the final reward there is nothing left to play for, so the info panel is not reopened.
    if (!party->IsGotFinalReward()) OpenInfo(party, {});
  });
  return [=, this] {
    // Done when the returned callback runs, not when it is made, so the grid stays locked through
    // the celebration.
    grid_->set_enabled(true);
    ActivityManager& manager = RuntimeInfo::SharedActivityManager();
    party->static_activity().is_single_party() ? manager.CheckSinglePartyReward(come_back)
                                               : manager.CheckMultiplePartyReward(come_back);
  };
}

void PartyMenuView::FillHelpGifts(Node* parent, ActivityInfo& party) {
  GetChild<LoadingBar>(parent, "Image_progress/LoadingBar_progress")->set_percent(party.GetProgressPercent());
  for (int stage = 0; stage < kGifts; ++stage) {
    const auto gift = GetNumberedChild<ImageView>(parent, "Image_gift", stage + 1);
    RefreshImageRes(gift, GiftPicture(party, stage));
    // A gift taken since the panel last showed would otherwise go on breathing as an opened box.
    gift->StopAllActions();
    // Stopping the breathing midway leaves the gift at whatever scale it had reached, so it is put
    // back to full size before it may start again.
    gift->set_scale(1);
    if (!party.IsRewardGot(stage)) Breathe(gift);
  }
}

void PartyMenuView::FillHelpTexts(ActivityInfo& party) {
  help_.SetText("Image_title/Text_title", party.GetActivityName());
  help_.SetText("Text_info", party.GetObjectiveTips());
  std::vector<int> ids;
  std::vector<int> counts;
  // Fills both lists in step: the count at an index belongs to the id at the same index.
  party.GetTotalRewardProps(ids, counts);
  RefreshRewardNode(help_.Find("Node_rewards"), 0, party.GetTotalRewardGem(), ids, counts);
}

void PartyMenuView::RefreshReward() {
  ActivityInfo* party = shown_party();
  if (!party) return;
  FillDueReward(*this, reward_, *party);
  reward_.SetPicture("Image_box", party->GetCurRewardBoxRes());
}

void PartyMenuView::Claim(ActivityInfo* party, const Callback& done) {
  // The hook runs before ClaimDueReward, while the party still counts the reward as due, and is
  // skipped for a null party or when nothing is due.
  if (party && party->CanGetReward()) OnClaiming(*party);
  ClaimDueReward(reward_, party, Guard([=, this] {
                   // The panel's exit is started before OnClaimed, whose refresh of the side
                   // buttons may open something else.
                   ExitReward(done);
                   OnClaimed();
                 }));
}
