/*
 * Keeps a side button on the map for each single party in progress and fills the panels of the one
 * that is open. The buttons are children of one node, tagged with the party's id; a refresh finds
 * or clones them and can re-arm their countdowns. The info panel fills a grid in which a number
 * stands for a level or a gift, then focuses it. A level just won keeps the selection, is
 * celebrated after a delay, and only then are its cell and the next level's redrawn. The panel
 * refreshes do nothing while `party_` is null.
 */
#include "Classes/Implementary/Screen/Menu/Activity/SinglePartyMenuView.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace event_widgets;

namespace {

// The info text stands lower where no progress board takes the space above it.
constexpr float kInfoTextOverProgressY = 360;
constexpr float kInfoTextAloneY = 220;
constexpr float kInfoTitleOutlineWidth = 2;

std::vector<ActivityInfo*> Parties() {
  std::vector<ActivityInfo*> parties;
  User().GetActivityList().GetProgressSingleParties(parties);
  return parties;
}

// The number of the level's cell in the grid; -1 without a level.
int CellNumber(const LevelInfo* level) {
  // Gifts take cells of the grid too, so a cell's number can differ from the level's index. A
  // level without a chapter also gives -1.
  const ChapterInfo* chapter = level ? level->GetChapterInfo() : nullptr;
  return chapter ? chapter->GetPartyChapterLevelProgressIndex(nullptr, chapter->GetLevelIndex(level->cls_id())) : -1;
}

}  // namespace

void SinglePartyMenuView::InitView(Node* root) {
  VerifyRoot(root, "SinglePartyMenuView");
  InitParty(root, "Node_activity_btns", "Node_levels/Node_reward");
  Bind(buttons_, root, "Node_activity_btns");
  Bind(button_template_, root, "Image_activity_template");
  InitActivityBtns();
}

void SinglePartyMenuView::RefreshData() {
  PartyMenuView::RefreshData();
  RefreshActivityBtns(true);
  HideBtnsUI();
  party_ = nullptr;
}

void SinglePartyMenuView::InitActivityBtns() {
  hide_img_activity_template();
  buttons_->RemoveAllChildren();
  for (ActivityInfo* party : Parties()) GetActivityBtn(party);
}

ImageView* SinglePartyMenuView::GetActivityBtn(ActivityInfo* party) {
  if (auto* button = dynamic_cast<ImageView*>(buttons_->GetChildByTag(party->id()))) return button;
  // The template stays hidden at rest; its clone comes out shown.
  show_img_activity_template();
  ImageView* button = button_template_->Clone();
  hide_img_activity_template();
  buttons_->AddChild(button, 0, party->id());
  // The listener holds a bare pointer, so the party must live as long as its button does.
  AddTouchListener(button, [this, party] { EnterInfo(party, {}); });
  return button;
}

void SinglePartyMenuView::RefreshActivityBtns(bool rearm) {
  const std::vector<ActivityInfo*> parties = Parties();
  parties.empty() ? hide_node_activity_btns() : show_node_activity_btns();
  // A party that ended while the buttons were hidden has left its own behind.
  for (Node* button : buttons_->children()) {
    // Hiding leaves the list of children as it is while the loop runs over it; removing would not.
    if (std::ranges::count(parties, button->tag(), &ActivityInfo::id) == 0) button->set_visible(false);
  }
  for (ActivityInfo* party : parties) {
    ImageView* button = GetActivityBtn(party);
    RefreshImageRes(button, party->GetIconRes());
    RefreshActivityBtn(party, button, rearm);
  }
}

void SinglePartyMenuView::RefreshActivityBtn(ActivityInfo* party, ImageView* button, bool rearm) {
  // The callback asks for `rearm` again, so a countdown once started keeps renewing itself, while
  // a refresh without `rearm` passes an empty one.
  const Callback again = [=, this] { RefreshActivityBtn(party, button, true); };
  RefreshSideButton(party, button, button_template_->position_y(), rearm ? again : Callback());
}

void SinglePartyMenuView::RefreshInfo(const Callback& built) {
  if (!party_) return;
  // The callbacks below copy this local, so they stay with the same party even if `party_` changes
  // before they run.
  ActivityInfo* party = party_;
  BeginInfo(*party);
  OutlineTitle(info_.Find<Text>("Image_title/Text_words"), party->static_activity(), kInfoTitleOutlineWidth);
  ChapterInfo* chapter = party->GetSinglePartyChapter();
  // Without a chapter the grid is emptied and `built` is not called.
  if (!Verify(chapter)) return grid_->RemoveAllChildren();

  // Read once and handed to both the cells and the focus, so that they agree on which level awaits
  // its celebration.
  LevelInfo* grade_up = chapter->GetChapterGradeUpLevel();
  const auto focus = [=, this] {
    Widget* cell = FocusGrid(*party, grade_up);
    Call(built);
    return cell;
  };
  FillGrid(chapter->GetPartyChapterProgressSize(party), 33, {15, 20},
           [=, this](int number, Widget* cell) { RefreshInfoSubInfo(number, cell, party, chapter, grade_up); }, focus,
           info_.Find<Widget>("Image_board_template"), {0, -10});
}

void SinglePartyMenuView::RefreshInfoSubInfo(int number, Widget* cell, ActivityInfo* party, ChapterInfo* chapter,
                                             LevelInfo* grade_up) {
  if (!cell || !party || !chapter) return;
  cell->set_tag(number);
  if (LevelInfo* level = chapter->GetPartyChapterLevelInfo(party, number)) {
    RefreshLevelCell(*cell, *party, *level, grade_up);
  } else if (chapter->GetPartyChapterGiftReward(party, number)) {
    RefreshGiftCell(number, *cell, *party, *chapter);
  }
}

void SinglePartyMenuView::TriggerLevelComplete(LevelInfo* passed, LevelInfo* current, Widget* cell,
                                               const Callback& done) {
  // Null is passed as `grade_up`, which ends the held-back state: with progress 5, level 4 turns
  // from selected to passed and level 5 from shut to selected.
  const auto refill = [this](const LevelInfo* level) {
    RefreshInfoSubInfo(CellNumber(level), GetSubInfoItem(CellNumber(level)), party_, level->GetChapterInfo(), nullptr);
  };
  PlayLevelPass(*passed, *cell, [=] {
    refill(passed);
    if (current && current != passed) refill(current);
    Call(done);
  });
}

void SinglePartyMenuView::RefreshHelp() {
  if (!party_) return;
  FillHelpTexts(*party_);
  OutlineTitle(help_.Find<Text>("Image_title/Text_title"), party_->static_activity());
  ApplySkin(help_, party_->static_activity(), {1, 2, 3, 4}, true);

  const bool one_gift = party_->GetObjectiveSize() == 1;
  const bool three_gifts = party_->GetObjectiveSize() == kGifts;
  // One gift shows party5, `kGifts` of them party9, another number party40. The first two sit
  // inside the progress board, so they vanish with it; party40 stands outside and is switched
  // apart.
  const bool shows_progress = one_gift || three_gifts;
  shows_progress ? show_img_help_progress() : hide_img_help_progress();
  help_.Find("Image_reward_bg").SetVisible(shows_progress);
  help_.Find("Text_info")->set_position_y(shows_progress ? kInfoTextOverProgressY : kInfoTextAloneY);
  one_gift ? show_node_help_party5() : hide_node_help_party5();
  three_gifts ? show_node_help_party9() : hide_node_help_party9();
  shows_progress ? hide_node_help_party40() : show_node_help_party40();
  if (one_gift) RefreshHelpPath(*party_);
  if (three_gifts) FillHelpGifts(help_.Find("Image_progress/Node_party9"), *party_);
}

void SinglePartyMenuView::RefreshReward() {
  if (!party_) return;
  PartyMenuView::RefreshReward();
  OutlineTitle(reward_.Find<Text>("Image_title/Text_title"), party_->static_activity());
  ApplySkin(reward_, party_->static_activity(), {1, 2, 3, 4}, false);
}

void SinglePartyMenuView::RefreshDetailPictures(ActivityInfo& party, ChapterInfo& /*chapter*/, LevelInfo& level) {
  RefreshImageResId(GetChild<ImageView>(detail_, "Image_grade/Image_icon"), party.static_activity().level_cur_res_id());
  RefreshImageRes(GetChild<ImageView>(detail_, "Image_info/Image_objective"),
                  level.GetObjectiveIconRes(ELevelProgressType::kGrade1), true);
}

void SinglePartyMenuView::OnClaimed() {
  // The buttons are built anew, so a party that the claim has taken off the list loses its own.
  // New buttons carry no countdown yet, hence the re-arming.
  InitActivityBtns();
  RefreshActivityBtns(true);
}

void SinglePartyMenuView::StopSideCountdown() {
  for (const Node* button : buttons_->children()) SideTime(button)->StopAllActions();
}

Widget* SinglePartyMenuView::FocusGrid(ActivityInfo& party, LevelInfo* grade_up) {
  LevelInfo* current = party.GetSinglePartyCurLevel();
  // The level just won takes precedence, so the player sees it pass before the next one opens.
  const LevelInfo* focus = grade_up ? grade_up : current;
  Widget* cell = focus ? GetSubInfoItem(CellNumber(focus)) : nullptr;
  // While a grade-up waits to be celebrated the grid takes no touches.
  grid_->set_enabled(!grade_up);
  if (grade_up && cell) {
    const Callback next = ThenCheckReward(&party);
    // The RefPtr keeps the cell alive through the delay, even if the grid is refilled meanwhile.
    Delay(kCelebrationDelay,
          [=, this, held = RefPtr<Widget>(cell)] { TriggerLevelComplete(grade_up, current, held, next); });
  }
  return cell;
}

void SinglePartyMenuView::RefreshLevelCell(Widget& cell, ActivityInfo& party, LevelInfo& level,
                                           const LevelInfo* grade_up) {
  ChapterInfo* chapter = level.GetChapterInfo();
  // With progress 5, level 3 gives -2, level 5 gives 0 and level 7 gives 2.
  int ahead = chapter->GetLevelIndex(level.cls_id()) - party.cur_progress();
  // The next level stays shut until the last one has been celebrated.
  if (ahead == 0 && grade_up) ahead = 1;
  // During a grade-up the level just won holds the selection in place of the next one, which was
  // moved to 1 above. The selected level is the one that fills the detail panel.
  const bool selected = ahead == 0 || (ahead < 0 && &level == grade_up);
  FillLevelCell(cell, *chapter, level, LevelLook(party.static_activity(), ahead), ahead < 0);
  GetChild(&cell, "Image_select").SetVisible(selected);
  cell.set_enabled(ahead > 0);
  AddTouchListener(&cell, Callback());
  if (selected) RefreshInfoDetail(&party, chapter, &level, ahead < 0);
}

void SinglePartyMenuView::RefreshGiftCell(int number, Widget& cell, ActivityInfo& party, ChapterInfo& chapter) {
  for (const char* part : {"Image_icon/Image_chapter", "Image_pass", "Image_select", "Image_name"}) {
    GetChild(&cell, part).Hide();
  }
  const int stage = chapter.GetPartyChapterGiftIndex(&party, number);
  const auto icon = GetChild<ImageView>(&cell, "Image_icon");
  RefreshImageRes(icon, GiftPicture(party, stage));
  icon->set_opacity(party.IsRewardGot(stage) ? kSpentOpacity : kFullOpacity);
  // A gift already taken answers a touch with nothing, and one that can be claimed rocks and gets
  // no tip. Only the rest go on to the tip below.
  if (party.IsRewardGot(stage)) return AddTouchListener(&cell, Callback());
  if (chapter.CanPartyChapterGetGift(&party, number)) return RockIf(&cell, true);

  Breathe(icon);
  // The tip leans towards the middle of the grid.
  constexpr ERewardTipsPosType kByColumn[] = {ERewardTipsPosType::kRight, ERewardTipsPosType::kCenter,
                                              ERewardTipsPosType::kLeft};
  // The table has three entries, so `kColumns` must not exceed three; with three, cell 5 falls in
  // column 2 and its tip gets kLeft. The listener sits on the cell that it refers to.
  AddTouchListener(&cell, [this, &cell, &party, stage, placement = kByColumn[number % kColumns]] {
    ToggleRewardTip(party, reward_tip_, 0, stage, TipPointAbove(reward_tip_, cell), placement);
  });
}

void SinglePartyMenuView::RefreshHelpPath(ActivityInfo& party) {
  help_.SetPicture("Image_progress/Image_icon", party.GetIconRes());
  const auto path = help_.Find("Image_progress/Node_party5");
  const auto marker = GetChild(path, "Image_cur");
  const auto gift = GetChild<ImageView>(path, "Image_gift");
  RefreshImageRes(gift, party.GetCurRewardBoxRes());
  Breathe(gift);
  Breathe(marker);
  TurnSlowly(GetChild(path, "Image_gift_light"));

  const ChapterInfo* chapter = party.GetSinglePartyChapter();
  if (!Verify(chapter)) return;
  const int current = chapter->GetPartyChapterCurLevelIndex(&party);
  for (int index = 0; index < chapter->GetLevelSize(); ++index) {
    // Pictures are numbered from 1 while levels count from 0, so level 0 takes number 1.
    const auto level = GetNumberedChild<ImageView>(path, "Image_level", index + 1, false);
    PaintPathLevel(level, party, index - current);
    if (level && index == current) marker->set_position_x(level->position_x());
  }
}
