#pragma once

#include <string_view>
#include <vector>

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

// What the events' menus on the map have in common: a side button that counts down while no menu is open, and
// popups. A menu keeps no event data; every refresh reads the player's events afresh. Countdowns are actions of
// the texts that they update.
class EventMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void RefreshData() override;
  void AdjustUI() override;
  bool IsCurUIShow() override;
  bool CloseAllUI() override;
  void ShowBtnsUI() override;
  void HideBtnsUI() override;
  void ViewResume() override;

  // Shows or hides the side button as the event stands. Without `rearm` its countdown stays stopped.
  virtual void RefreshActivityBtn(bool rearm) = 0;

  GameObject& img_activity() { return img_activity_; }
  void show_img_activity() { img_activity_.SetVisible(true); }
  void hide_img_activity() { img_activity_.SetVisible(false); }
  bool is_show_img_activity() const { return img_activity_.IsVisible(); }

  // Opens the chapter panel on a level worth playing, unless it is open already.
  static void FindEnterLevel();

 protected:
  // `panels` are in the order in which CloseAllUI closes them.
  void InitMenu(engine::Node* side_button, std::vector<const EventPanel*> panels);

  // The side button's time text and progress bar are "Image_time/Text_time" and
  // "Image_progress_bg/LoadingBar_progress" on every menu but the levels event's, which keeps its time in a button
  // and shows a count in place of the bar.
  void UseSideButtonForm(std::string_view time_path, bool has_progress_bar);
  // Stacks the button above `base_y` by the event's place among the running ones, and fills it.
  void FillSideButton(engine::Widget* button, ActivityInfo& event, float base_y) const;
  void ShowSideButton(ActivityInfo& event);
  Bound<engine::Text> SideTime(const engine::Node* button) const;
  // Shows the event's time left, and calls `again`, if there is one, when that text will have changed.
  static void CountDown(engine::Text* time, ActivityInfo& event, const engine::Callback& again);
  void CountDownSideButton(ActivityInfo& event, bool rearm);
  virtual void StopSideCountdown();
  static void MakeWayForNotch(GameObject& object);

  // `first`, then a refresh of the side button unless a menu is open.
  engine::Callback ThenRefreshButton(const engine::Callback& first);
  // `first`, then FindEnterLevel.
  static engine::Callback ThenFindLevel(const engine::Callback& first = {});
  static void CloseChapterPanel();
  static void OpenProgressChapter();
  // Lets the activity manager show a reward that is due, and opens the chapter panel after it.
  static void CheckRewardThenOpenChapter();

 private:
  GameObject img_activity_;
  std::vector<const EventPanel*> panels_;
  std::string_view side_time_path_ = "Image_time/Text_time";
  bool side_has_progress_bar_ = true;
};
