// The info panel's detail of the level to play: its objective, its start button and the boosters to take along.

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/Activity/PartyMenuView.h"
#include "Classes/Implementary/Screen/Play/PlayCommon.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr float kScrollSeconds = 0.2f;
constexpr float kStartDelay = 0.2f;
constexpr float kRightEnd = 100;  // percent
constexpr Color kObjectiveTitleColor{253, 107, 36};

// The lock is released before the chapter view is looked up, so the interface does not stay locked
// when there is none.
void StartSelectedLevel() {
  play::UnlockUi();
  if (GameChapterView* chapters = ViewManager::SharedViewManager().GetChapterView()) chapters->StartLevel();
}

}  // namespace

void PartyMenuView::RefreshInfoDetail(ActivityInfo* party, ChapterInfo* chapter, LevelInfo* level, bool hide_start) {
  // With any of the three missing, the detail and the recorded selection both stay as they were.
  if (!party || !chapter || !level) return;
  show_node_info_detail();
  // The boosters are reset before RefreshDetailBoosters lists them at the end, so choices made for
  // another level are not carried over. The selection is recorded even when the start button is to
  // be hidden.
  RuntimeInfo::SharedFunctionPropCollection().ResetAllProps();
  RuntimeInfo::SharedActivityManager().SetCurPlayParty(party->id());
  RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(chapter->id());
  RuntimeInfo::SharedRuntimeInfo().set_cur_enter_level_id(level->level_id());

  RefreshDetailPictures(*party, *chapter, *level);
  SetChildText(detail_, "Image_grade/Text_words", level->GetLevelTitle());
  RefreshDetailObjective(*level);
  RefreshDetailStart(hide_start);
  RefreshDetailBoosters();
}

void PartyMenuView::HandleLevelStart() {
  // The lock spans the click effect and is released in StartSelectedLevel, which the effect calls.
  // Without that callback the interface would stay locked.
  play::LockUi();
  play::ClickEffect(GetChild(detail_, "Button_start"), &StartSelectedLevel);
}

void PartyMenuView::RefreshDetailObjective(LevelInfo& level) {
  const auto box = GetChild(detail_, "Image_info");
  const auto title = GetChild<Text>(box, "Text_words");
  // Hardness and title follow the level's next progress, whereas the objective and icons below use
  // the fixed grade. A hard level gets a white title on its own background.
  const bool hard = level.IsLevelNeedRevive(level.next_progress());
  SetText(title, level.GetObjectiveTitleStr(level.next_progress()), true);
  title->set_text_color(hard ? Color::kWhite : kObjectiveTitleColor);
  GetChild(box, "Image_hard_bg").SetVisible(hard);

  // A party level asks the same at every grade.
  constexpr auto kGrade = ELevelProgressType::kGrade1;
  SetChildText(box, "Text_objective", level.GetObjectiveStr(kGrade));
  RefreshImageRes(GetChild<ImageView>(box, "Image_limit"), level.GetLimitIconRes(kGrade), true);
  const auto condition = GetChild<ImageView>(box, "Image_condition");
  condition.SetVisible(!level.IsNoCondition(kGrade));
  // The icon is loaded just for a level that has a condition, since the others have no picture to
  // ask for.
  if (condition.visible()) RefreshImageRes(condition, level.GetConditionIconRes(kGrade), true);
}

void PartyMenuView::RefreshDetailStart(bool hidden) {
  const auto start = GetChild<Widget>(detail_, "Button_start");
  start.SetVisible(!hidden);
  // A hidden button gets neither a listener nor the ease-in, which could bring it back into view.
  if (hidden) return;
  info_.OnClick("Node_detail/Button_start", [this] { HandleLevelStart(); });
  Common::SharedActionCollection().UICloseBtnEaseIn(start, kStartDelay, false, false);
}

void PartyMenuView::RefreshDetailBoosters() {
  FunctionPropCollection& boosters = RuntimeInfo::SharedFunctionPropCollection();
  const auto box = GetChild(detail_, "Image_prop");
  const auto list = GetChild<ScrollView>(box, "ListView_props");
  const auto advice = GetChild(box, "Image_tips");
  box.Show();
  // Refreshing the booster that is recommended shows the bubble again, and tags it with its id. A level that
  // recommends none must not inherit the last level's id: the list would scroll to that booster, and the bubble would
  // come back over it as soon as the list moved.
  advice.Hide();
  advice->set_tag(0);
  // The recommendation comes back through the bubble's tag: if the refresh recommends booster 7,
  // the tag becomes 7 and the lookup below finds that booster. If it stays 0, no booster is
  // expected and the list jumps to its start.
  boosters.RefreshLevelBoosters(list);

  if (const GameFunctionProp* advised = boosters.game_prop(advice->tag())) {
    ScrollToItem(list, advised->node(), true, 0, kScrollSeconds);
  } else {
    list->JumpToPercent(0);
  }
  // The handler looks the booster up by the bubble's current tag at each event instead of keeping
  // the pointer found above, so it follows a later change of recommendation. Moving the list
  // shifts the booster's node, and the bubble has to be placed over it anew.
  list->set_event_handler([&boosters, advice](ScrollView&, EScrollEvent event) {
    GameFunctionProp* advised = boosters.game_prop(advice->tag());
    if (advised && event == EScrollEvent::kMoved) advised->RefreshPropRecommendNodePos();
  });
  // The arrows go to the ends of the list, not one item along: 0 percent is the left end and 100
  // the right, reached in 0.2 seconds from wherever the list stands.
  AddTouchListener(GetChild<Widget>(box, "Image_arrow_left"), [list] { list->ScrollToPercent(0, kScrollSeconds); });
  AddTouchListener(GetChild<Widget>(box, "Image_arrow_right"),
                   [list] { list->ScrollToPercent(kRightEnd, kScrollSeconds); });
}
