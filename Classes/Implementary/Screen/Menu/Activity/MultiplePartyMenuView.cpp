/*
 * Runs the multiple party's side button, its info panel with a grid of levels, and the celebration
 * of a level just won. RefreshInfo fills the grid cell by cell and then focuses the level to play;
 * if that level has a new grade, FocusGrid starts the celebration after a delay. The celebration
 * flies an element to the progress bar, moves the selection to the next level and finally lets the
 * reward check run. Cells are found by their tag, which holds the level's class id, so cells need
 * not be kept between steps.
 */
#include "Classes/Implementary/Screen/Menu/Activity/MultiplePartyMenuView.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"

using namespace engine;
using namespace event_widgets;

namespace {

constexpr float kScrollSeconds = 0.2f;
constexpr int kFlightZ = 10000;
// A won level's element swells and floats for a while, then flies into the bar's icon, which gives a pulse.
constexpr Size kElementSize{80, 80};
constexpr float kElementSwell = 1.3f;
constexpr float kElementSwellSeconds = 0.3f;
constexpr Size kElementFloat{80, 40};
constexpr float kElementFloatSeconds = 1;
constexpr int kElementFlightSteps = 25;
constexpr float kIconDip = 0.8f;
constexpr float kIconPulse = 1.1f;
constexpr float kIconPulseSeconds = 0.5f;
// After a refill the info panel comes back once the energy popup has left.
constexpr float kAfterRefillDelay = 0.5f;

}  // namespace

void MultiplePartyMenuView::InitView(Node* root) {
  VerifyRoot(root, "MultiplePartyMenuView");
  InitParty(root, "Image_activity", "Image_progress/Node_reward");
}

void MultiplePartyMenuView::RefreshData() {
  PartyMenuView::RefreshData();
  hide_img_info_level_board_template();
}

void MultiplePartyMenuView::Open() {
  PartyMenuView::Open();
  AddTouchListener(img_activity().widget_node(), [this] { is_show_info() ? ExitInfo({}) : EnterInfo({}); });
}

void MultiplePartyMenuView::RefreshActivityBtn(bool rearm) {
  // The callback passes true, so a refresh with `rearm` set keeps renewing itself. With false the
  // side button gets an empty callback and no further refresh is arranged from here.
  const Callback again = [this] { RefreshActivityBtn(true); };
  RefreshSideButton(shown_party(), img_activity().widget_node(), img_activity().initial_pos().y,
                    rearm ? again : Callback());
}

void MultiplePartyMenuView::RefreshInfo(const Callback& built) {
  ActivityInfo* party = shown_party();
  if (!party) return;
  BeginInfo(*party);
  LevelInfo* to_play = party->GetMultiplePartyCurLevel(nullptr);
  // Runs after the cells are there: it returns the cell to focus to the grid and tells the caller
  // that the grid is built.
  const auto focus = [=, this] {
    Widget* cell = FocusGrid(*party, to_play);
    Call(built);
    return cell;
  };
  FillGrid(party->GetTotalProgress(), 15, {22, 46},
           [=, this](int number, Widget* cell) { RefreshInfoSubInfo(number, cell, party, to_play); }, focus,
           info_.Find<Widget>("Node_levels/Image_board_template"), {-8, 2});
  // A level with a new grade is held back from the bar as one pending step. The bar is filled
  // again without it when the flying element has arrived, so the progress appears to come from
  // that element.
  RefreshInfoActivityProgress(to_play && to_play->is_new_grade());
}

void MultiplePartyMenuView::RefreshInfoSubInfo(int number, Widget* cell, ActivityInfo* party, LevelInfo* to_play) {
  if (!cell || !party) return;
  ChapterInfo* chapter = party->GetMultiplePartyChapter(GetChapterIndexFromUIIndex(number));
  const int index = GetLevelIndexFromUIIndex(number);
  LevelInfo* level = Verify(chapter) ? chapter->GetLevel(index) : nullptr;
  if (!level) return;

  // A current index of -1 means the whole chapter is passed. With a current index of 2, cells 0
  // and 1 are passed, cell 2 is current and cell 3 is locked.
  const int current = chapter->cur_level_index();
  const bool passed = current == -1 || index < current;
  const bool locked = !passed && index != current;
  const EResId look = passed ? EResId::kTourLevelPassed : locked ? EResId::kTourLevelLocked : EResId::kTourLevelCurrent;
  // GetLevelCell and MarkCell find the cell again through this tag, so it has to be the level's
  // class id.
  cell->set_tag(level->cls_id());
  cell->set_enabled(true);
  FillLevelCell(*cell, *chapter, *level, look, passed);
  GetChild(cell, "Image_icon/Image_frame").SetVisible(locked);
  GetChild(cell, "Image_select").SetVisible(level == to_play);
  // Only a chapter's next level can be played, so any cell of the column leads to that.
  AddTouchListener(cell, [=, this] { SelectLevel(party, chapter->GetCurLevel(), index != current); });
  if (level == to_play) RefreshInfoDetail(party, chapter, level, level->is_new_grade());
}

void MultiplePartyMenuView::RefreshInfoActivityProgress(bool pending) {
  ActivityInfo* party = shown_party();
  if (!party) return;
  const auto board = info_.Find("Image_progress");
  FillGiftBar(board, *party, pending ? 1 : 0);
  for (int stage = 0; stage < kGifts; ++stage) {
    const auto gift = GetNumberedChild<Widget>(board, "Image_gift", stage + 1);
    gift->set_enabled(!party->IsRewardGot(stage));
    AddTouchListener(gift, [=, this] {
      // The tip keeps its own x and takes the gift's height, so it slides up and down beside the
      // bar.
      ToggleRewardTip(*party, reward_tip_, stage, stage, {reward_tip_->position_x(), gift->position_y()},
                      ERewardTipsPosType::kRight);
    });
  }
}

// Moves the mark to a level's cell and shows its details. A null level, as when a chapter has none
// left to play, is ignored.
void MultiplePartyMenuView::SelectLevel(ActivityInfo* party, LevelInfo* level, bool scroll) {
  if (!level) return;
  const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  // The old mark is cleared before the new one is set; in the other order, choosing the same level
  // again would leave it unmarked.
  if (Widget* chosen = runtime.IsNoEnterLevel() ? nullptr : GetLevelCell(runtime.GetEnterLevelInfo()))
    GetChild(chosen, "Image_select", false).Hide();
  GetChild(GetLevelCell(level), "Image_select", false).Show();
  if (scroll) ScrollToItem(grid_, GetLevelCell(level), true, 0, kScrollSeconds);
  RefreshInfoDetail(party, level->GetChapterInfo(), level, false);
}

// Starts two effects side by side: the pass animation on the cell, whose callback updates the
// grid, and the flight to the bar, which alone carries `done`.
void MultiplePartyMenuView::TriggerLevelComplete(LevelInfo* passed, LevelInfo* next, Widget* cell,
                                                 const Callback& done) {
  PlayLevelPass(*passed, *cell, [=, this] {
    ActivityInfo* party = shown_party();
    if (!party) return;
    // Passing null as the level to play redraws the won cell as passed and takes its mark away.
    // The cell is looked up again, because the animation gave the grid time to change.
    RefreshInfoSubInfo(GetUIIndexFromChapterLevel(*party, *passed), GetLevelCell(passed), party, nullptr);
    if (!next || next == passed) return;
    RefreshInfoSubInfo(GetUIIndexFromChapterLevel(*party, *next), GetLevelCell(next), party, next);
    // The grid takes taps during the effect, so another cell may have been marked meanwhile.
    MarkCell(*next);
    ScrollToItem(grid_, GetLevelCell(next), true, 0, kScrollSeconds);
  });
  EffectLevelComplete(passed, cell, done);
}

void MultiplePartyMenuView::EffectLevelComplete(LevelInfo* /*level*/, Widget* cell, const Callback& done) {
  const ActivityInfo* party = shown_party();
  const auto icon = info_.Find("Image_progress/Image_icon");
  // Without a party or an icon there is nothing to fly to, but `done` still has to run or the
  // steps after the celebration would never follow.
  if (!party || !icon) return Call(done);
  Sprite* element = CreateSprite(party->GetElementRes());
  element->set_content_size(kElementSize);
  // The cell lies inside the scrolling grid and the element under the root, so the position goes
  // through world space to make the element start over the cell.
  element->set_position(editor_root()->ConvertToNodeSpace(cell->WorldPosition()));
  editor_root()->AddChild(element, kFlightZ);

  ActionCollection& actions = Common::SharedActionCollection();
  const auto arrive = [=, this] {
    // The pulse is relative to the icon's own scale: an icon at 0.5 dips to 0.4, swells to 0.55
    // and settles at 0.5. The bar is refilled from the pulse's callback, while `done` is called on
    // arrival without waiting for it.
    const float scale = icon->scale();
    icon->set_scale(kIconDip * scale);
    Common::SharedActionCollection().PulseNode(icon, kIconPulse * scale, scale, kIconPulseSeconds, false, 0, true,
                                               [this] { RefreshInfoActivityProgress(false); });
    element->RemoveFromParent();
    Common::SharedAudio().PlayEffect(EAudioId::kLevelComplete);
    Call(done);
  };
  actions.ScaleNode(element, kElementSwell, 1, kElementSwellSeconds, false, true);
  actions.FloatIdleNode(element, kElementFloat);
  actions.FlyToNode(element, icon, kElementFloatSeconds, arrive, kElementFlightSteps);
  Common::SharedAudio().PlayEffect(EAudioId::kRewardArrive);
}

// With energy the usual start applies. Without it the info panel exits first, then the energy
// popup opens, and a refill brings the info panel back after a short delay.
void MultiplePartyMenuView::HandleLevelStart() {
  if (User().GetPlayerInfo().HasEnergy()) return PartyMenuView::HandleLevelStart();
  const Callback after_refill = Guard([this] { Delay(kAfterRefillDelay, [this] { EnterInfo({}); }); });
  ExitInfo([after_refill] {
    if (EnergyMenuView* energy = ViewManager::SharedViewManager().GetEnergyMenuView())
      energy->EnterEnergyRecover(after_refill);
  });
}

void MultiplePartyMenuView::RefreshHelp() {
  ActivityInfo* party = shown_party();
  if (!party) return;
  FillHelpTexts(*party);
  help_.SetPicture("Image_progress/Image_icon", party->GetElementRes());
  FillHelpGifts(help_.Find("Image_progress"), *party);
}

// The inverse of the lookup in RefreshInfoSubInfo: it turns the level's ids into chapter and level
// indexes, and these into the number of its cell.
int MultiplePartyMenuView::GetUIIndexFromChapterLevel(ActivityInfo& party, LevelInfo& level) {
  return GetUIIndexFromChapterLevelIndex(party.GetPartyMap()->GetChapterIndex(level.chapter_id()),
                                         level.GetChapterInfo()->GetLevelIndex(level.cls_id()));
}

ActivityInfo* MultiplePartyMenuView::shown_party() const { return User().GetActivityList().GetProgressMultipleParty(); }

void MultiplePartyMenuView::RefreshDetailPictures(ActivityInfo& /*party*/, ChapterInfo& chapter, LevelInfo& level) {
  RefreshImageRes(GetChild<ImageView>(detail_, "Image_grade/Image_icon"), chapter.GetChapterIcon());
  RefreshImageRes(GetChild<ImageView>(detail_, "Image_info/Image_objective"),
                  level.GetObjectiveIconRes(ELevelProgressType::kGrade1));
}

void MultiplePartyMenuView::OnClaiming(ActivityInfo& party) {
  reward_.SetPicture("Image_box", party.GetCurRewardBoxOpenRes());
}

Widget* MultiplePartyMenuView::FocusGrid(ActivityInfo& party, LevelInfo* to_play) {
  grid_->set_enabled(true);
  // A null level gives a null cell, so the test on the next line also guards the reading of
  // `to_play`.
  Widget* cell = GetLevelCell(to_play);
  if (!cell || !to_play->is_new_grade()) return cell;
  // Cell and grade are checked again after the delay, since the grid may have been refilled or the
  // win already celebrated by then.
  const auto celebrate = [this, &party, to_play] {
    Widget* won = GetLevelCell(to_play);
    if (won && to_play->is_new_grade()) {
      TriggerLevelComplete(to_play, party.GetMultiplePartyNextLevel(to_play), won, ThenCheckReward(&party));
    }
  };
  Delay(kCelebrationDelay, celebrate);
  return cell;
}

Widget* MultiplePartyMenuView::GetLevelCell(const LevelInfo* level) const {
  return level ? GetSubInfoItem(level->cls_id()) : nullptr;
}

// Goes over all the cells instead of clearing one known mark, so whichever cell was marked before,
// only the given level's cell stays marked.
void MultiplePartyMenuView::MarkCell(const LevelInfo& level) {
  for (const Node* cell : grid_->children()) {
    GetChild(cell, "Image_select", false).SetVisible(cell->tag() == level.cls_id());
  }
}
