#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Classes/Implementary/Screen/Editor/EditorCommon.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

class ActivityInfo;
class ChapterInfo;
enum class ELevelProgressType : int;

// The developer's tools on the map screen: a button that can be dragged anywhere and opens a menu of switches and
// shortcuts, a panel that takes the place of a level's start, and a picker for the daily task.
class DevelopMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void ShowBtnsUI() override;
  void HideBtnsUI() override;

  void EnterDevMenu();
  void ExitDevMenu();
  // Offers the shortcuts for the level that is about to be entered.
  void StartLevel();
  // Lists the daily tasks, to force one as the current task.
  void EnterDayWorks(const engine::Callback& on_changed = nullptr);

  // The floating button, and the menu that it opens.
  void show_img_dev() { button_.Show(); }
  void hide_img_dev() { button_.Hide(); }
  void show_dev() { menu_.Show(); }
  void hide_dev() { menu_.Hide(); }
  // The level start panel, and its grade starts.
  void show_level_progress_select() { progress_select_.Show(); }
  void hide_level_progress_select() { progress_select_.Hide(); }
  void show_img_progress_select1() { img_progress_select1_.Show(); }
  void show_img_progress_select2() { img_progress_select2_.Show(); }
  void show_img_progress_select3() { img_progress_select3_.Show(); }
  void hide_img_progress_select2() { img_progress_select2_.Hide(); }
  void hide_img_progress_select3() { img_progress_select3_.Hide(); }

 private:
  void BindDrag();
  void DragTo(engine::Vec2 world);

  void RefreshDevMenu();
  void BindSwitch(std::string_view name, bool selected, const std::function<void(bool)>& on_change);
  void RefreshSwitches();
  void RefreshEditorEntries();
  void RefreshTestUsers();
  void RefreshUserPanel(engine::ListView* lost_records, int selected_index);
  void RefreshLog();
  void RefreshParties();
  void FillParties();
  void PickParty(ActivityInfo* party);
  void EndDevParty();

  void EnterProgressSelect() { show_level_progress_select(); }
  void ExitProgressSelect() { hide_level_progress_select(); }
  void CancelLevelStart();
  void BindGradeStart(engine::Widget* image, ELevelProgressType passed);
  void BindChapterAction(std::string_view name, ChapterInfo* chapter, const std::function<void()>& action);

  Bound<engine::Widget> button_;
  Bound<engine::Widget> menu_;
  Bound<engine::Widget> progress_select_;
  Bound<engine::Widget> img_progress_select1_;
  Bound<engine::Widget> img_progress_select2_;
  Bound<engine::Widget> img_progress_select3_;
  Bound<engine::Widget> day_work_select_;
  EditorList parties_;
  EditorList day_works_;
  // From the finger to the button, while it is dragged.
  engine::Vec2 touch_offset_{0, 0};
};
