/*
 * Gives the event menus on the map their shared behaviour: a side button with the event's time
 * left, a set of popups, and the ways on to the chapter panel. A derived menu calls InitMenu, and
 * UseSideButtonForm if its button is laid out differently, before the rest is used. The countdown
 * is a loop: CountDown schedules a callback on the text, the callback calls RefreshActivityBtn,
 * and that is where the derived menu can arm it again.
 */
#include "Classes/Implementary/Screen/Menu/Activity/EventMenuView.h"

#include <algorithm>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/EChapterInfoSubType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/NotchInsets.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

GameChapterView* ChapterView() { return ViewManager::SharedViewManager().GetChapterView(); }

}  // namespace

void EventMenuView::RefreshData() {
  for (const EventPanel* panel : panels_) panel->Hide();
  HideBtnsUI();
}

void EventMenuView::AdjustUI() { MakeWayForNotch(img_activity_); }

bool EventMenuView::IsCurUIShow() { return std::ranges::any_of(panels_, &EventPanel::visible); }

// Stops at the first panel that was showing, so one call closes one popup. With panels A hidden, B
// and C shown, B is closed, the answer is true and C stays for the next call.
bool EventMenuView::CloseAllUI() { return std::ranges::any_of(panels_, &EventPanel::HideIfShown); }

// A button that is already showing is left alone, along with its running countdown.
void EventMenuView::ShowBtnsUI() {
  if (!is_show_img_activity()) RefreshActivityBtn(true);
}

void EventMenuView::HideBtnsUI() {
  hide_img_activity();
  StopSideCountdown();
}

// Time has passed while the view was paused, so a visible button is filled and armed afresh. A
// hidden one stays hidden.
void EventMenuView::ViewResume() {
  if (is_show_img_activity()) RefreshActivityBtn(true);
}

// Does nothing if there is no chapter view, if the store background is up, if a chapter level key
// is found, or if the current map has no level to play.
void EventMenuView::FindEnterLevel() {
  GameChapterView* chapters = ChapterView();
  if (!chapters || chapters->is_show_store_bg() || chapters->FindChapterLevelKey(false)) return;
  const MapInfo* map = User().GetMapList().GetCurMap();
  const LevelInfo* level = map ? map->GetCanPlayLevel() : nullptr;
  if (!level) return;
  // The chosen chapter and level are recorded in the runtime info before the panel opens.
  RuntimeInfo::SharedRuntimeInfo().set_cur_chapter_cls_id(level->chapter_id());
  RuntimeInfo::SharedRuntimeInfo().set_cur_enter_level_id(level->level_id());
  chapters->EnterChapterInfo(level->chapter_id(), EChapterInfoSubType::kLevels, level->level_id());
}

void EventMenuView::InitMenu(Node* side_button, std::vector<const EventPanel*> panels) {
  img_activity_.InitObj(side_button, true);
  panels_ = std::move(panels);
}

// Keeps a view of `time_path` and not a copy, so the text must outlive the menu, as a string
// literal does.
void EventMenuView::UseSideButtonForm(std::string_view time_path, bool has_progress_bar) {
  side_time_path_ = time_path;
  side_has_progress_bar_ = has_progress_bar;
}

void EventMenuView::FillSideButton(Widget* button, ActivityInfo& event, float base_y) const {
  if (!button) return;
  const auto place = static_cast<float>(User().GetActivityList().GetRunningActivitySortIndex(&event));
  button->set_visible(true);
  button->set_enabled(true);
  // The first running event, at place 0, sits at `base_y` itself; one at place 2 sits two
  // distances from it.
  button->set_position_y(base_y + place * ActivityInfo::GetUIDistance());

  const auto box = GetChild<ImageView>(button, "Image_reward");
  box.SetVisible(event.CanGetReward());
  if (box.visible()) RefreshImageRes(box, event.GetCurRewardBoxRes());
  SideTime(button)->set_text(event.GetCurLeftTimeStr());
  if (side_has_progress_bar_) {
    GetChild<LoadingBar>(button, "Image_progress_bg/LoadingBar_progress")->set_percent(event.GetProgressPercent());
  }
}

// The base is the button's initial height, not its present one. Otherwise each refresh would add
// the event's offset again.
void EventMenuView::ShowSideButton(ActivityInfo& event) {
  FillSideButton(img_activity_.widget_node(), event, img_activity_.initial_pos().y);
}

Bound<Text> EventMenuView::SideTime(const Node* button) const { return GetChild<Text>(button, side_time_path_); }

void EventMenuView::CountDown(Text* time, ActivityInfo& event, const Callback& again) {
  if (!time) return;
  // Drops the callback still pending from an earlier call, so a text has one countdown at a time.
  time->StopAllActions();
  time->set_text(event.GetCurLeftTimeStr());
  if (again) DelayTimeFunc(event.GetActivityTimeUpdateDelta(), again, time);
}

// Without `rearm` an empty callback is passed: the text is updated once and the old countdown is
// stopped.
void EventMenuView::CountDownSideButton(ActivityInfo& event, bool rearm) {
  const Callback again = [this] { RefreshActivityBtn(true); };
  CountDown(SideTime(img_activity_.node()), event, rearm ? again : Callback());
}

void EventMenuView::StopSideCountdown() { SideTime(img_activity_.node())->StopAllActions(); }

Callback EventMenuView::ThenRefreshButton(const Callback& first) {
  return Guard([this, first] {
    Call(first);
    // Looked up after `first` has run, because `first` may itself have opened a menu.
    if (!current_scene_world()->IsCurUIShow()) RefreshActivityBtn(true);
  });
}

// Counts from the initial position, so repeated calls do not add up and the inset goes away when
// the notch is no longer on the left.
void EventMenuView::MakeWayForNotch(GameObject& object) {
  if (object.node())
    object.node()->set_position_x(object.initial_pos().x + (notch::IsOnLeft() ? notch::kLeftInset : 0));
}

Callback EventMenuView::ThenFindLevel(const Callback& first) {
  return [first] {
    Call(first);
    FindEnterLevel();
  };
}

void EventMenuView::CloseChapterPanel() {
  if (GameChapterView* chapters = ChapterView()) chapters->ExitChapterInfo({});
}

// Names no particular level: it passes 0 where FindEnterLevel passes a level id.
void EventMenuView::OpenProgressChapter() {
  const MapInfo* map = User().GetMapList().GetCurMap();
  const ChapterInfo* chapter = map ? map->GetCurProgressChapter() : nullptr;
  if (chapter && ChapterView()) ChapterView()->EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, 0);
}

void EventMenuView::CheckRewardThenOpenChapter() {
  RuntimeInfo::SharedActivityManager().CheckActivityReward(&OpenProgressChapter);
}
