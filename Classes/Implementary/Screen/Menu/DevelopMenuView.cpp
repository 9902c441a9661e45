/*
 * Drives the developer's tools on the map: a draggable button, the menu it opens, the panel shown
 * before a level starts and the daily task picker. Opening the menu rebuilds all its parts from
 * the player's data, and each switch writes its change straight back there. Most shortcuts end by
 * loading another screen through GoTo. InitView must bind the panels before Open attaches their
 * touch handlers, and the long lists are filled in steps by callbacks that outlive the method that
 * starts them.
 */
#include "Classes/Implementary/Screen/Menu/DevelopMenuView.h"

#include <fmt/format.h>

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/LostRecordTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// A touch that ends closer than this to its start is a tap.
constexpr float kTapDistance = 5;
// The pickers fill their lists a few rows at a time.
constexpr int kRowsPerStep = 6;
constexpr float kListMargin = 10;
constexpr int kTestUserFont = 24;
constexpr Vec2 kTopMiddle{0.5f, 1};
// The log's clear button keeps this far from the right edge.
constexpr float kClearButtonInset = 60;
constexpr float kScrollSeconds = 0.1f;
constexpr float kLogScrollSeconds = 0.2f;
constexpr float kLogEnd = 100;  // percent

// Ties a check box to a flag through pointers to its getter and setter, so one loop can wire all
// the plain switches. An inverted box shows the opposite of its flag: while `is_no_ad` is true,
// CheckBox_ad is not ticked.
struct StoredSwitch {
  const char* check_box;
  bool (UserInfo::*get)() const;
  void (UserInfo::*set)(bool);
  bool inverted = false;
};

// The switches that do nothing but change their flag.
constexpr std::array<StoredSwitch, 7> kPlainSwitches{{
    {"CheckBox_ai_make", &UserInfo::is_ai_make, &UserInfo::set_is_ai_make},
    {"CheckBox_ai_match", &UserInfo::is_ai_match, &UserInfo::set_is_ai_match},
    {"CheckBox_ai_submit", &UserInfo::is_ai_submit, &UserInfo::set_is_ai_submit},
    {"CheckBox_open", &UserInfo::is_all_open, &UserInfo::set_is_all_open},
    {"CheckBox_auto", &UserInfo::is_auto_level, &UserInfo::set_is_auto_level},
    {"CheckBox_debug", &UserInfo::is_debug, &UserInfo::set_is_debug},
    {"CheckBox_ad", &UserInfo::is_no_ad, &UserInfo::set_is_no_ad, true},
}};

// Sets the flag and saves at once, so a switch that goes through here needs no save of its own.
void StoreSwitch(void (UserInfo::*set)(bool), bool on) {
  (User().*set)(on);
  User().SaveDevInfo();
}

void GoTo(EGameScreenID screen) { ScreenManager::SharedSceneManager().LoadingAndGoToScreen(screen, true); }

// The group and the send flag belong to the user tested before, so both are reset along with the
// id. The game then starts over from the logo screen.
void RestartAsTestUser(const std::string& user_id) {
  User().set_firebase_test_id(user_id);
  User().set_firebase_test_group("");
  User().set_is_firebase_test_send(false);
  GoTo(EGameScreenID::kLogo);
}

// Null when the party has no single chapter or that chapter is not open. PickParty ignores such a
// party and PartyColor paints it red.
const StaticChapter* OpenChapterOf(const ActivityInfo* party) {
  const ChapterInfo* chapter = party->GetSinglePartyChapter();
  return chapter && chapter->static_chapter().is_open() ? &chapter->static_chapter() : nullptr;
}

// The chosen party is tested first, so it stays yellow whatever its chapter holds. Of the others,
// white ones have an open chapter with levels and red ones do not.
Color PartyColor(const ActivityInfo* party) {
  if (User().IsDevParty(party->id())) return Color::kYellow;
  const StaticChapter* chapter = OpenChapterOf(party);
  return chapter && chapter->level_size() > 0 ? Color::kWhite : Color::kRed;
}

}  // namespace

void DevelopMenuView::InitView(Node* root) {
  VerifyRoot(root, "DevelopMenuView");
  Bind(progress_select_, root, "Panel_level_process_select");
  Bind(img_progress_select1_, progress_select_, "Image_level1");
  Bind(img_progress_select2_, progress_select_, "Image_level2");
  Bind(img_progress_select3_, progress_select_, "Image_level3");
  // The inner Bind sets the picker's panel, and its result is the root in which the list and its
  // row template are looked up.
  day_works_.Bind(Bind(day_work_select_, root, "Panel_daywork_select"), "ListView_dayworks", "Panel_daywork_template");
  if (User().is_dev()) {
    Bind(button_, root, "Panel_dev");
    Bind(menu_, root, "Panel_dev_menu").Hide();
  } else {
    // Without the developer flag the button and the menu are taken out of the tree, not just
    // hidden. The level and daily task panels above are bound in both cases.
    for (const char* name : {"Panel_dev", "Panel_dev_menu"}) GetChild(root, name)->RemoveFromParent();
  }
}

void DevelopMenuView::RefreshData() {
  ExitProgressSelect();
  day_work_select_.Hide();
  button_->set_position(User().dev_btn_pos());
}

void DevelopMenuView::Open() {
  // The handlers are attached here and not in InitView. The menu and both pickers close on a touch
  // of their own panel; the level panel goes through CancelLevelStart, because the chapter view's
  // controls must come back as well.
  BindDrag();
  AddTouchListenerNormal(
      menu_, [this] { ExitDevMenu(); }, true, EAudioId::kNone);
  AddTouchListenerNormal(progress_select_, [this] { CancelLevelStart(); });
  AddTouchListenerNormal(day_work_select_, [this] { day_work_select_.Hide(); });
}

void DevelopMenuView::ShowBtnsUI() {
  if (User().is_dev()) show_img_dev();
}

void DevelopMenuView::HideBtnsUI() {
  if (User().is_dev()) hide_img_dev();
}

void DevelopMenuView::BindDrag() {
  // The drag moves the view's own button; it stops with the view.
  button_->set_touch_handler(Guard([this](Widget& button, ETouchPhase phase) {
    // Keeping the gap between finger and button stops the button from jumping under the finger.
    // With the button at (100, 200) and a touch at (110, 190) the offset is (-10, 10), so a move
    // to (150, 250) puts the button at (140, 260).
    if (phase == ETouchPhase::kBegan) touch_offset_ = button.WorldPosition() - button.touch_began_position();
    if (phase == ETouchPhase::kMoved) DragTo(button.touch_move_position() + touch_offset_);
    if (phase != ETouchPhase::kEnded) return;
    // Only the start and the end are compared, so a drag that comes back to within 5 of its start
    // also opens the menu. The position is recorded only for a real drag.
    if (glm::distance(button.touch_began_position(), button.touch_end_position()) < kTapDistance) {
      EnterDevMenu();
    } else {
      User().RecordDevBtnPos(button.position());
    }
  }));
}

// Keeps the whole button on the screen by holding its middle half a button away from each edge. A
// button of 80 by 60 on a screen of 1000 by 600 can move from 40 to 960 across and from 30 to 570
// up. The touch is in world coordinates and the position in the parent's, hence the conversion
// before the clamp.
void DevelopMenuView::DragTo(Vec2 world) {
  const Vec2 margin = button_->content_size().center();
  button_->set_position(glm::clamp(button_->parent()->ConvertToNodeSpace(world), margin, design_size().vec() - margin));
}

// Hides the scene's buttons while the menu is up. ExitDevMenu shows them again, so each entry
// needs its exit.
void DevelopMenuView::EnterDevMenu() {
  show_dev();
  RefreshDevMenu();
  current_scene_world()->HideBtnsUI();
}

void DevelopMenuView::ExitDevMenu() {
  hide_dev();
  current_scene_world()->ShowBtnsUI();
}

// Runs on every opening, so the menu shows the flags, log and parties as they are now. The parts
// it fills must cope with being filled again.
void DevelopMenuView::RefreshDevMenu() {
  RefreshSwitches();
  RefreshEditorEntries();
  RefreshTestUsers();
  RefreshLog();
  RefreshParties();
}

// `name` may be a path below the menu, as for the send box in the user panel. The state is set
// before the new handler is attached, so showing the current value cannot run `on_change`.
void DevelopMenuView::BindSwitch(std::string_view name, bool selected, const std::function<void(bool)>& on_change) {
  const auto box = GetChild<CheckBox>(menu_, name);
  box->set_selected(selected);
  box->set_change_handler([on_change](CheckBox&, bool on) { on_change(on); });
}

void DevelopMenuView::RefreshSwitches() {
  for (const StoredSwitch& flag : kPlainSwitches) {
    // The same comparison turns a flag into a tick and a tick back into a flag. For an inverted
    // box, ticking gives `true != true`, so false is stored. The handler may keep a reference to
    // `flag` because the table lasts as long as the program.
    BindSwitch(flag.check_box, (User().*flag.get)() != flag.inverted,
               [&flag](bool on) { StoreSwitch(flag.set, on != flag.inverted); });
  }
  BindSwitch("CheckBox_level", User().is_edit(), [this](bool on) {
    StoreSwitch(&UserInfo::set_is_edit, on);
    RefreshEditorEntries();
    ShowEditorMessage(on ? "Need to Restart App for data-read & data-write." : "Need to Restart App for local config.");
  });
  BindSwitch("CheckBox_sample", User().is_growth(), [this](bool on) {
    StoreSwitch(&UserInfo::set_is_growth, on);
    RefreshEditorEntries();
  });
  // This flag does not go through StoreSwitch, and the floating button follows it at once.
  // ShowBtnsUI tests the same flag, so it does not bring the button back after the switch is
  // turned off.
  BindSwitch("CheckBox_is_dev", User().is_dev(), [this](bool on) {
    User().set_is_dev(on);
    on ? show_img_dev() : hide_img_dev();
  });
}

void DevelopMenuView::RefreshEditorEntries() {
  // The listener is attached even to a hidden entry, so a later change of the switch only has to
  // call this again.
  const auto bind_entry = [this](const char* name, bool shown, EGameScreenID screen) {
    const auto entry = GetChild<Widget>(menu_, name);
    entry.SetVisible(shown);
    AddTouchListener(entry, [screen] { GoTo(screen); });
  };
  bind_entry("Panel_level_edit", User().is_edit(), EGameScreenID::kEditorLevel);
  bind_entry("Panel_growth_edit", User().is_growth(), EGameScreenID::kEditorGrowth);
}

void DevelopMenuView::RefreshTestUsers() {
  const auto list = GetChild<ListView>(menu_, "ListView_lost_records");
  WhitenScrollBar(list);
  // Emptied first, or every opening of the menu would add the same users again.
  list->RemoveAllItems();
  list.Hide();
  int selected_index = -1;
  for (const auto& [id, record] : LostRecordTbl::SharedLostRecordTbl().lost_records()) {
    const bool selected = record->uid() == User().firebase_test_id();
    // Taken before the row is added, so the count is this row's own index: with two rows already
    // in the list it is 2. It stays -1 when no record matches the user under test.
    if (selected) selected_index = list->item_count();
    Text* row = Text::Create(fmt::format("{}. {}", id, record->uid()), kTestUserFont);
    row->set_anchor_point(kTopMiddle);
    row->set_text_color(selected ? Color::kYellow : Color::kWhite);
    AddTouchListener(row, [user_id = record->uid()] { RestartAsTestUser(user_id); });
    list->AddItem(row);
  }
  RefreshUserPanel(list, selected_index);

  const auto recover = GetChild<Widget>(menu_, "Panel_recover");
  recover.SetVisible(User().IsFirebaseTest());
  AddTouchListener(recover, [] {
    // Asked again at the touch, since the test may have ended after the panel was drawn.
    if (!User().IsFirebaseTest()) return;
    User().CheckLostRecordForTest();
    GoTo(EGameScreenID::kGameMap);
  });
}

// The panel names the user in play: in yellow, with the group, when testing as somebody else, and
// in white for the player's own id. It is hidden when there is neither. A touch on it opens or
// closes the list of lost records; `selected_index` is -1 when no row is to be scrolled to.
void DevelopMenuView::RefreshUserPanel(ListView* lost_records, int selected_index) {
  const UserInfo& user = User();
  const bool is_other = user.IsFirebaseTest() && user.firebase_test_id() != user.firebase_user_id();
  const auto panel = GetChild<Widget>(menu_, "Panel_user");
  panel.SetVisible(is_other || user.ExistFirebaseUserID());
  SetChildText(
      panel, "Text_words",
      is_other ? fmt::format("{} ({})", user.firebase_test_id(), user.firebase_test_group()) : user.firebase_user_id());
  SetTextColor(panel, "Text_words", is_other ? Color::kYellow : Color::kWhite);
  AddTouchListener(panel, [list = Bound(lost_records), selected_index] {
    list.SetVisible(!list.visible());
    if (list.visible() && selected_index >= 0) ScrollToIndex(list, selected_index, true, 0, kScrollSeconds);
  });

  GetChild(panel, "CheckBox_is_send").SetVisible(user.IsFirebaseTest());
  BindSwitch("Panel_user/CheckBox_is_send", user.is_firebase_test_send(),
             [](bool on) { User().set_is_firebase_test_send(on); });
}

void DevelopMenuView::RefreshLog() {
  const auto list = GetChild<ListView>(menu_, "ListView_info");
  const auto clear = GetChild<Widget>(menu_, "Image_clear_log");
  // The order matters: the new text changes the height of the list, so the items must be arranged
  // before the scroll can find the end. The clear button runs this again to draw the emptied log.
  const auto show_log = [list] {
    SetWrappedText(GetChild<Text>(list, "Text_info"), User().dev_info());
    list->ArrangeItems();
    list->ScrollToPercent(kLogEnd, kLogScrollSeconds);
  };
  const auto set_visible = [list, clear](bool visible) {
    list.SetVisible(visible);
    clear.SetVisible(visible);
  };

  WhitenScrollBar(list);
  show_log();
  clear->set_position_x(design_size().width - kClearButtonInset);
  AddTouchListener(clear, [show_log] {
    User().ClearDevLogInfo();
    show_log();
  });
  // Every refresh closes the log, in step with the box below, which starts without a tick.
  set_visible(false);
  BindSwitch("CheckBox_log", false, set_visible);
}

void DevelopMenuView::RefreshParties() {
  parties_.Bind(menu_, "ListView_party_list", "Panel_party_template");
  parties_.view.Hide();
  const auto entry = GetChild<Widget>(menu_, "Panel_party_list");
  entry.SetVisible(User().is_trigger_party());
  AddTouchListener(entry, [this] { FillParties(); });
  // Turning the switch off hides the entry and also ends a party started from the list, which
  // would otherwise run on with no way here to stop it.
  BindSwitch("CheckBox_party", User().is_trigger_party(), [this, entry](bool on) {
    StoreSwitch(&UserInfo::set_is_trigger_party, on);
    entry.SetVisible(on);
    if (!on) EndDevParty();
  });
}

void DevelopMenuView::FillParties() {
  std::vector<ActivityInfo*> parties;
  User().GetActivityList().GetAllParties(parties);
  // The list of parties is captured by copy, because rows are still being filled after this method
  // has returned.
  const auto fill = [this, parties](int index, Widget* row) {
    ActivityInfo* party = parties[index];
    // The party's id marks its row; PickParty and EndDevParty pass the same id to ColorItem to
    // recolour it.
    row->set_tag(party->id());
    SetChildText(row, "Text_info", party->static_activity().name());
    SetTextColor(row, "Text_info", PartyColor(party));
    AddTouchListener(row, [this, party] { PickParty(party); });
    return true;
  };
  parties_.view.Show();
  InitListItemsForSubstep(parties_.view, parties_.item, SizeOf(parties), kRowsPerStep, kListMargin, 0, fill, {}, {},
                          false, false);
}

// At most one party is forced at a time, and touching the chosen one turns it off. With party 7
// running, a touch on 7 just ends it, while a touch on 9 ends 7 and starts 9.
void DevelopMenuView::PickParty(ActivityInfo* party) {
  if (!OpenChapterOf(party)) return;
  // Must be read before EndDevParty, which clears the chosen id. Read afterwards it would be
  // false, and the same party would start again.
  const bool was_chosen = User().IsDevParty(party->id());
  EndDevParty();
  if (was_chosen) return;
  parties_.ColorItem(party->id(), "Text_info", Color::kYellow);
  User().SetCurDevPartyId(party->id());
  party->StartLife();
}

void DevelopMenuView::EndDevParty() {
  if (!User().ExsitDevParty()) return;
  // Kept before the clearing below, since both the row and the party are still to be found by it.
  // The party may no longer be in the list, so its lookup is tested.
  const int id = User().cur_dev_party_id();
  parties_.ColorItem(id, "Text_info", Color::kWhite);
  User().ClearCurDevPartyId();
  if (ActivityInfo* party = User().GetActivityList().activity(id)) party->EndLife(true);
}

// Needs a level about to be entered, with its chapter; without them the panel stays closed.
void DevelopMenuView::StartLevel() {
  const LevelInfo* level = RuntimeInfo::SharedRuntimeInfo().GetEnterLevelInfo();
  ChapterInfo* chapter = level ? level->GetChapterInfo() : nullptr;
  if (!Verify(chapter)) return;
  EnterProgressSelect();
  // All three are shown first, because an earlier level may have hidden some. A level of one grade
  // then keeps only the first start, one of two grades the first two.
  show_img_progress_select1();
  show_img_progress_select2();
  show_img_progress_select3();
  const int grades = level->static_level().grade_num();
  if (grades < 2) hide_img_progress_select2();
  // A level of two grades has no lists for a third.
  if (grades < 3) hide_img_progress_select3();
  BindGradeStart(img_progress_select1_, ELevelProgressType::kUnlocked);
  BindGradeStart(img_progress_select2_, ELevelProgressType::kGrade1);
  BindGradeStart(img_progress_select3_, ELevelProgressType::kGrade2);
  BindChapterAction("Image_allpass_1", chapter, [chapter] { chapter->ForcePassAllLevels(false, true, true); });
  BindChapterAction("Image_allpass", chapter, [chapter] { chapter->ForcePassAllLevels(false, false, true); });
  BindChapterAction("Image_allreset", chapter, [chapter] { chapter->ForceResetAllLevels(); });
}

// The level is played at the grade after `passed`, whatever the player has reached.
void DevelopMenuView::BindGradeStart(Widget* image, ELevelProgressType passed) {
  AddTouchListener(image, [this, passed] {
    ExitProgressSelect();
    const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
    // The chapter and level are read at the touch, not when the handler is attached. `passed` is
    // the grade taken as already reached, so kUnlocked starts the first grade and kGrade1 the
    // second.
    RuntimeInfo::SharedGameLevel().EnterLevel(runtime.cur_chapter_cls_id(), runtime.cur_enter_level_id(), passed, true);
    GoTo(EGameScreenID::kGamePlay);
  });
}

// Runs `action` on the whole chapter, closes the panel and then draws the chapter's levels again,
// so that the list shows their changed state. The list is hidden during the refresh and shown
// afterwards. Without a chapter view only the action and the closing take place.
void DevelopMenuView::BindChapterAction(std::string_view name, ChapterInfo* chapter,
                                        const std::function<void()>& action) {
  AddTouchListener(GetChild<Widget>(progress_select_, name), [this, chapter, action] {
    action();
    ExitProgressSelect();
    GameChapterView* view = ViewManager::SharedViewManager().GetChapterView();
    if (!view) return;
    view->hide_node_store_levels_bg();
    view->RefreshChapterInfo(chapter->static_chapter().id(), EChapterInfoSubType::kLevels, 0);
    view->show_node_store_levels_bg();
  });
}

// The chapter view has disabled its controls for the start.
void DevelopMenuView::CancelLevelStart() {
  ExitProgressSelect();
  const GameChapterView* view = ViewManager::SharedViewManager().GetChapterView();
  if (!view) return;
  GetChild<Widget>(view->img_store_level_detail(), "Button_start")->set_enabled(true);
  Bound(view->scroll_store_levels())->set_enabled(true);
}

void DevelopMenuView::EnterDayWorks(const Callback& on_changed) {
  const std::vector<DayWorkInfo*>& works = User().GetDayWorkList().dayworks();
  // Capturing `works` copies the vector, though it is declared as a reference, so rows filled in
  // later steps do not depend on the player's own list keeping its order or length.
  const auto fill = [this, works, on_changed](int index, Widget* row) {
    const int id = works[index]->static_daywork().cls_id();
    row->set_tag(id);
    SetChildText(row, "Text_info", fmt::format("{}. {}", id, works[index]->GetDescribe()));
    // The handler keeps the id and not the index or the row. The task is changed and the picker
    // hidden before `on_changed` runs, so the caller already finds the new task in place.
    AddTouchListener(row, [this, id, on_changed] {
      User().GetDayWorkList().ForceChangeCurDayWork(id);
      day_work_select_.Hide();
      Call(on_changed);
    });
    return true;
  };
  day_work_select_.Show();
  InitListItemsForSubstep(day_works_.view, day_works_.item, SizeOf(works), kRowsPerStep, kListMargin, 0, fill, {}, {},
                          false, false);
}
