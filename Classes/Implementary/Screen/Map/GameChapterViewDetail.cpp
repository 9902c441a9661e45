// The detail of the selected level, and starting it.

#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameObject/FunctionProp/FunctionPropCollection.h"
#include "Classes/Implementary/GameObject/FunctionProp/GameFunctionProp.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/DevelopMenuView.h"
#include "Classes/Implementary/Screen/Menu/EnergyMenuView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/UI/ListView.h"

using namespace engine;
using namespace hub;

namespace {

// Fills the panel for the selected level and carries a press of its buttons through to the game
// screen. RefreshChapterLevelDetail stores the level as the one to enter, hides the optional
// parts, then shows the set for a mastered, hard or ordinary level. The start buttons lead through
// HandleChapterLevelStart to StartLevel, which reads the stored level back from the runtime data,
// so the detail must have been filled first. The same panel widgets serve each level in turn, so a
// refill has to undo what the previous level left on them.
constexpr Color kGoalTitleColor{253, 107, 36};
// The detail's buttons ease in after the detail itself (seconds).
constexpr float kDetailButtonDelay = 0.2f;
// A key that the next grade gives bumps from this scale after a pause (seconds).
constexpr float kGradeKeyPulseScale = 1.2f;
constexpr float kGradeKeyPulseSeconds = 0.4f;
constexpr float kGradeKeyPulseDelay = 0.5f;
// How far the grade bar reaches at each grade (percent), where its marks are drawn.
constexpr float kGradeBarPercent[] = {0, 35, 70, 100};
// The panel comes back this long after the energy popup closes (seconds).
constexpr float kComeBackDelay = 0.5f;
// The level is entered this long after its start is pressed, with the screen locked (seconds).
constexpr float kStartLevelDelay = 0.5f;

// Mastered means that nothing is left to win here: progress is at its maximum, no replay is
// running and no new grade waits to be celebrated. With a developer switch on, a finished level
// still counts as ordinary and keeps its start button.
bool IsMastered(const LevelInfo& level) {
  const bool developer = User().is_edit() || User().is_all_open() || User().is_debug();
  return level.IsLevelProgressMax() && !level.is_replay() && !level.is_new_grade() && !level.IsHardLevel() &&
         !developer;
}

// The info node is a parameter because ordinary and hard levels each have their own, both with a
// Text_words and an Image_hard_bg child. The title belongs to the next grade to win, not the one
// already reached.
void ShowGoalTitle(const Node* info, const LevelInfo& level, bool highlighted) {
  const auto title = ViewLogic::GetChild<Text>(info, "Text_words");
  ViewLogic::SetText(title, level.GetObjectiveTitleStr(level.next_progress()), true);
  title->set_text_color(highlighted ? Color::kWhite : kGoalTitleColor);
  ViewLogic::GetChild(info, "Image_hard_bg").SetVisible(highlighted);
}

// The three places show the parts of a combined condition. A condition that is not combined has no parts, and each
// place keeps the picture it has.
void ShowConditions(const Node* info, const LevelInfo& level) {
  const ELevelProgressType grade = level.next_progress();
  constexpr int kPlaces = 3;
  // Parts count from 0 and the image names from 1, so part 0 fills the place numbered 1 and part 2
  // the place numbered 3.
  for (int part = 0; part < kPlaces; ++part) {
    ViewLogic::RefreshImageRes(ViewLogic::GetNumberedChild<ImageView>(info, "Image_condition", part + 1),
                               level.GetConditionIconResForIndex(grade, part));
  }
}

}  // namespace

// Order matters here: the boosters are reset and the level id is stored before anything is shown,
// since the later start and the search for another level both work from that id. The previous cell
// is not unselected here, so callers that move to another level do that first.
void GameChapterView::RefreshChapterLevelDetail(LevelInfo* level, int /*index*/, Widget* cell) {
  RuntimeInfo::SharedFunctionPropCollection().ResetAllProps();
  Runtime().set_cur_enter_level_id(level->level_id());
  SelectEffectCellItem(cell);

  ShowGoalTitle(GetChild(levels_.detail, "Image_info"), *level, level->IsLevelNeedRevive(level->next_progress()));
  SetChildText(levels_.detail, "Image_grade/Text_words", level->GetLevelTitle());
  // Each kind of level below shows only its own parts, so everything is hidden first. The title
  // set above sits inside Image_grade and is therefore seen only once an ordinary level shows that
  // node again.
  SetChildrenVisible(levels_.detail,
                     {"Image_info", "Image_grade", "Image_prop", "Image_prop/Image_tips", "Node_replay", "Node_hard",
                      "Button_start", "Button_find", "Button_hard_level"},
                     false);
  // A locked level stops with all those parts hidden and no button offered.
  if (level->IsLevelLock()) return;

  // The buttons wait until a new grade has been celebrated, which ends by filling the detail again.
  const ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  const bool with_button = !chapter || !chapter->GetChapterGradeUpLevel();
  // Returning here also skips the booster row, which is shown only for levels that can be started
  // from this panel.
  if (IsMastered(*level)) return ShowMasteredLevel(with_button);
  if (level->IsHardLevel()) {
    ShowHardLevel(level, with_button);
  } else {
    ShowOrdinaryLevel(level, with_button);
  }
  ShowBoosterRow();
}

// The action is attached even when show is false; only the ease-in depends on it. The control is
// reset before the listener is added, because the same button is offered again for other levels
// with other actions.
void GameChapterView::OfferDetailButton(Button* button, bool show, Callback action) {
  ResetControl(button);
  AddClickListener(button, std::move(action));
  if (show) Tweens().UICloseBtnEaseIn(button, kDetailButtonDelay, false, false);
}

void GameChapterView::ShowMasteredLevel(bool with_button) {
  SetChildrenVisible(levels_.detail, {"Node_replay", "Node_replay/Image_tips"}, true);
  GetChild(levels_.detail, "Node_replay")->set_position_y(0);
  GetChild(levels_.detail, "Node_replay/Text_income").Hide();
  OfferDetailButton(GetChild<Button>(levels_.detail, "Button_find"), with_button, [this] { FindLevelToPlay(); });
}

// Either the start button or the paid reset is offered, depending on the map's cooldown. The
// cooldown belongs to the map and not to the level, which is why it is reached through the
// chapter.
void GameChapterView::ShowHardLevel(LevelInfo* level, bool with_button) {
  GetChild(levels_.detail, "Node_hard").Show();
  const auto info = GetChild(levels_.detail, "Node_hard/Image_info");
  ShowGoalTitle(info, *level, true);
  ShowConditions(info, *level);

  ChapterInfo* chapter = level->GetChapterInfo();
  const MapInfo* map = chapter->GetMapInfo();
  if (!map->IsHardLevelCoollingDown()) {
    return OfferDetailButton(GetChild<Button>(levels_.detail, "Button_start"), with_button,
                             [this, chapter] { StartHardLevel(chapter); });
  }
  const auto reset = GetChild<Button>(levels_.detail, "Button_hard_level");
  SetChildText(reset, "Text_words", map->GetHardLevelResetCoollingDownCostStr(), true, true);
  OfferDetailButton(reset, true, [this, chapter] { AskHardLevelReset(chapter); });
}

void GameChapterView::ShowOrdinaryLevel(LevelInfo* level, bool with_button) {
  SetChildrenVisible(levels_.detail, {"Image_grade", "Image_info"}, true);
  // The cell argument is ignored by that method, so null is enough.
  RefreshChapterLevelGradeDetail(level, nullptr);

  const ELevelProgressType grade = level->next_progress();
  const auto info = GetChild(levels_.detail, "Image_info");
  RefreshImageRes(GetChild<ImageView>(info, "Image_objective"), level->GetObjectiveIconRes(grade), true);
  SetChildText(info, "Text_objective", level->GetObjectiveStr(grade));
  RefreshImageRes(GetChild<ImageView>(info, "Image_limit"), level->GetLimitIconRes(grade), true);
  const auto condition = GetChild<ImageView>(info, "Image_condition");
  // Without a condition the icon is hidden and keeps its old picture, since the next line loads
  // one only for a visible icon.
  condition.SetVisible(!level->IsNoCondition(grade));
  if (condition.visible()) RefreshImageRes(condition, level->GetConditionIconRes(grade));
  BindGoalHint("Image_objective", level->GetObjectiveTips(grade), false);
  BindGoalHint("Image_limit", level->GetLimitTips(grade), true);
  BindGoalHint("Image_condition", level->GetConditionTips(grade), true);

  // True asks for the energy check, and the empty callback means that nothing has to run before
  // the start. Hard levels do the opposite on both counts.
  OfferDetailButton(GetChild<Button>(levels_.detail, "Button_start"), with_button,
                    [this] { HandleChapterLevelStart(true, {}); });
}

// The bubble opens away from the panel's edge: mirrored, for the icons on the right.
void GameChapterView::BindGoalHint(std::string_view icon_name, const std::string& hint, bool mirrored) {
  const auto icon = GetChild<ImageView>(GetChild(levels_.detail, "Image_info"), icon_name);
  // The three icons share one bubble, so each touch sets its side, position and text anew.
  const auto show = [bubble = pages_.img_store_level_detail_tips, icon, hint, mirrored] {
    bubble.Show();
    bubble->set_flipped_x(mirrored);
    bubble->set_position_x(icon->position_x());
    // Flipping the bubble mirrors its text as well; a scale of -1 on the text turns it back so
    // that it reads normally.
    GetChild(bubble, "Text_words")->set_scale_x(mirrored ? -1 : 1);
    SetChildText(bubble, "Text_words", hint);
  };
  ResetControl(icon);
  AddTouchListener(icon, show, false, EAudioId::kNone);
}

void GameChapterView::ShowBoosterRow() {
  FunctionPropCollection& boosters = RuntimeInfo::SharedFunctionPropCollection();
  const auto row = GetChild(levels_.detail, "Image_prop");
  const auto list = GetChild<ListView>(row, "ListView_props");
  const auto bubble = GetChild(row, "Image_tips");
  row.Show();
  // The booster that the level recommends puts its id here. A level that recommends none must not inherit the last
  // level's id: the list would scroll to that booster, and the bubble would come back over it as soon as the list
  // moved.
  bubble->set_tag(0);
  // This must run between clearing the tag and looking it up, because it is what may write the
  // recommended booster's id there.
  boosters.RefreshLevelBoosters(list);

  if (const GameFunctionProp* recommended = boosters.game_prop(bubble->tag())) {
    ScrollToItem(list, recommended->widget_node(), true, 0, kScrollSeconds);
  } else {
    list->JumpToPercent(0);
  }
  // The tag is read at each event and not captured, so the handler follows whichever booster is
  // recommended at that moment.
  list->set_event_handler([&boosters, bubble](ScrollView&, EScrollEvent event) {
    GameFunctionProp* recommended = boosters.game_prop(bubble->tag());
    if (event == EScrollEvent::kMoved && recommended) recommended->RefreshPropRecommendNodePos();
  });
  // The arrows go straight to either end of the list, 0 or 100 percent, not one item at a time.
  AddTouchListener(GetChild<Widget>(row, "Image_arrow_left"), [list] { list->ScrollToPercent(0, kScrollSeconds); });
  AddTouchListener(GetChild<Widget>(row, "Image_arrow_right"), [list] { list->ScrollToPercent(100, kScrollSeconds); });
}

// The list items are found by tag, so a booster's item must carry its prop id as its tag.
void GameChapterView::ScrollToLevelDetailProp(int prop_id) {
  const auto list = GetChild<ListView>(levels_.detail, "Image_prop/ListView_props");
  ScrollToItem(list, list->GetChildByTag(prop_id), true, 0, kScrollSeconds);
}

// Runs both when the detail is filled and when the celebration's bar animation ends, so it sets
// every mark from the level's state and relies on nothing drawn before.
void GameChapterView::RefreshChapterLevelGradeDetail(LevelInfo* level, Widget* /*cell*/) {
  const auto row = GetChild(levels_.detail, "Image_grade");
  for (const ELevelProgressType grade :
       {ELevelProgressType::kGrade1, ELevelProgressType::kGrade2, ELevelProgressType::kGrade3}) {
    const auto mark = GetNumberedChild<ImageView>(row, "Image_grade", ToInt(grade));
    const auto key = GetChild(mark, "Image_key");
    key.SetVisible(level->CanLevelGetKey(grade));
    // An earlier bump may have been cut short, so the key returns to full size before it may pulse
    // again.
    key->set_scale(1);
    if (key.visible()) {
      Tweens().PulseNode(key, kGradeKeyPulseScale, 1, kGradeKeyPulseSeconds, false, kGradeKeyPulseDelay, true);
    }
    if (grade == ELevelProgressType::kGrade3) {
      RefreshImageResId(
          mark, level->IsLevelProgressMax() && level->is_replay() ? EResId::kLevelReplay : EResId::kLevelGrade3);
    }
    // Marks above the displayed grade are grey: at grade 2, marks 1 and 2 keep their colour and
    // mark 3 turns grey.
    SetGrey(mark, level->GetDisplayProgress() < grade);
  }
  // A celebration may still be filling the bar; left running, it would overwrite the percentage
  // set next.
  pages_.bar_level_grade->StopAllActions();
  pages_.bar_level_grade->set_percentage(GetChapterLevelGradePercent(level));
}

float GameChapterView::GetChapterLevelGradePercent(LevelInfo* level) const {
  const int grade = ToInt(level->GetDisplayProgress());
  // A grade value of 2 gives 70. Zero, negative values and values past the table's end, 4 or more,
  // give an empty bar instead of reading outside it.
  return grade > 0 && grade < std::ssize(kGradeBarPercent) ? kGradeBarPercent[grade] : 0;
}

// Tries three things in turn: a level to play in this chapter, then the chapter's levels opened
// for replay, and last leaving the chapter to look for a key elsewhere.
void GameChapterView::FindLevelToPlay() {
  ChapterInfo* chapter = Runtime().GetSelectChapterInfo();
  if (!chapter) return;
  if (LevelInfo* level = chapter->FindLevel()) {
    GetChild<Button>(levels_.detail, "Button_find")->set_enabled(false);
    // The old cell is unselected while its id is still the stored one; selecting the next level
    // replaces that id.
    UnselectEffectCellItem(GetChapterLevelItem(Runtime().cur_enter_level_id()));
    SelectAndCentreLevel(chapter, level);
  } else if (chapter->CheckReplayLevels()) {
    hide_node_store_levels_bg();
    RefreshChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
  } else {
    ExitChapterInfo([this] { FindChapterLevelKey(false); });
  }
}

void GameChapterView::AskHardLevelReset(ChapterInfo* chapter) {
  // The button stays disabled while the purchase runs, so a second press cannot pay twice. Success
  // goes straight on to the start, and failure gives the button back.
  const auto pay = [this, chapter] {
    const auto button = GetChild<Button>(levels_.detail, "Button_hard_level");
    button->set_enabled(false);
    Economy().ResetHardLevelCoollingDownForBuy(chapter, Guard([this, chapter] { StartHardLevel(chapter); }),
                                               Guard([button] { button->set_enabled(true); }));
  };
  Ask(chapter->GetMapInfo()->GetHardLevelResetCoollingDownCostTips(), Guard(pay), nullptr, nullptr, true, true, true,
      EStringId::kNone, EStringId::kNone);
}

// No energy is checked for a hard level. PlayHardLevel is handed over as a callback so that it
// runs only once the press has gone through, just before the level starts.
void GameChapterView::StartHardLevel(ChapterInfo* chapter) {
  HandleChapterLevelStart(false, [chapter] { chapter->GetMapInfo()->PlayHardLevel(); });
}

// Without energy the chapter is left and the energy popup offered, and beforeStart never runs.
// Otherwise the button, the list and the screen are blocked until the click effect ends, which
// keeps a second press or another selection from slipping in.
void GameChapterView::HandleChapterLevelStart(bool checkEnergy, Callback beforeStart) {
  if (checkEnergy && !User().GetPlayerInfo().HasEnergy()) return ExitChapterInfo([this] { OfferEnergy(); });

  const auto button = GetChild<Button>(levels_.detail, "Button_start");
  button->set_enabled(false);
  levels_.list->set_enabled(false);
  Screen().LockUi();
  ClickEffect(button, Guard([this, beforeStart = std::move(beforeStart)] {
                Call(beforeStart);
                Screen().UnlockUi();
                StartLevel();
              }));
}

void GameChapterView::OfferEnergy() {
  EnergyMenuView* popup = Views().GetEnergyMenuView();
  if (!popup) return;
  // The chapter id is read now, before the popup opens, so the player returns to this chapter even
  // if the current one has changed by the time it closes.
  const auto come_back = [this, chapter_id = Runtime().cur_chapter_cls_id()] {
    EnterChapterInfo(chapter_id, EChapterInfoSubType::kLevels, 0);
  };
  popup->EnterEnergyRecover(Guard([this, come_back] { Delay(kComeBackDelay, come_back); }));
}

void GameChapterView::StartLevel() {
  const LevelInfo* level = Runtime().GetEnterLevelInfo();
  GameLevel& game = RuntimeInfo::SharedGameLevel();
  // The last test keeps a level that is already being entered from being entered twice.
  if (!Verify(level) || !level->IsLevelUnlock() || game.is_level_state_enter()) return;
  // The developer's switches hand the start to the developer menu's choice of grade. The switches are kept in the
  // save, but the menu is loaded only for a developer: without it the level starts as for a player, where handing it
  // over would call on a menu that is not there.
  DevelopMenuView* developer_menu = Views().GetDevelopMenuView();
  if (developer_menu && (User().is_edit() || User().is_all_open())) return developer_menu->StartLevel();
  if (!level->CanLevelPlay()) return;

  // The game receives its level before the screen change is scheduled, so the game screen finds it
  // already set.
  game.EnterLevel(level->chapter_id(), level->level_id(), level->cur_progress(), true);
  Common::SharedPlatform().SetCrashlyStringValue(
      "StartLevel", fmt::format("{}-{}", level->GetLevelCode(), ToInt(level->cur_progress())));
  Screen().LockUi();
  // The callback captures nothing from this view, so it does not depend on the view still
  // existing. It releases the lock taken just above before the loading begins.
  DelayTimeFunc(kStartLevelDelay, [] {
    Screen().UnlockUi();
    Screens().LoadingAndGoToScreen(EGameScreenID::kGamePlay, true);
  });
}
