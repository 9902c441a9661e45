#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventMenuView.h"

// The levels event on the map: win its levels in a row, and at each objective take the reward or go on for a
// better one. The side button toggles a small info board rather than a popup.
class LevelsActivityMenuView : public EventMenuView {
 public:
  using EventMenuView::EventMenuView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void Open() override;
  void Close() override;
  void AdjustUI() override;
  bool CloseAllUI() override;
  void HideBtnsUI() override;
  bool OnBackKeyPressed() override;

  void RefreshActivityBtn(bool rearm) override;

  // Without tips the board only shows the progress: no buttons, no taps on the boxes.
  void EnterInfo(bool with_tips);
  void ExitInfo() { hide_img_info(); }
  void RefreshInfo(bool with_tips);
  void show_img_info() { img_info_.SetVisible(true); }
  void hide_img_info() { img_info_.SetVisible(false); }
  bool is_show_img_info() const { return img_info_.IsVisible(); }

  void EnterHelp(const engine::Callback& on_start, const engine::Callback& on_close);
  void ExitHelp(const engine::Callback& done) { help_.Exit(done); }
  void RefreshHelp();
  void RefreshHelpActivityTime();
  // One step of the marker along the help panel's path of levels; it schedules the next.
  void EffectHelpTips();
  bool is_show_help() const { return help_.visible(); }

  // Take the reward now, or go on. Ending hands `done` on to the reward panel.
  void EnterKeep(const engine::Callback& done);
  void ExitKeep(const engine::Callback& done) { keep_.Exit(done); }
  void RefreshKeep();
  bool is_show_keep() const { return keep_.visible(); }

  void EnterStartover(const engine::Callback& done);
  void ExitStartover(const engine::Callback& done) { startover_.Exit(done); }
  bool is_show_startover() const { return startover_.visible(); }

  void EnterReward(const engine::Callback& done);
  void ExitReward(const engine::Callback& done) { reward_.Exit(done); }
  void RefreshReward();
  bool is_show_reward() const { return reward_.visible(); }

 private:
  // Opens the chapter panel where the next key is, or else on the chapter reached.
  static void PointAtLevel();
  void RefreshKeepTexts();
  void ClosePanels();
  void KeepGoing(ActivityInfo* event, const engine::Callback& done);
  void ConfirmEnd(ActivityInfo* event, const engine::Callback& done);

  GameObject img_info_;
  GameAniEventObject help_ani_;
  EventPanel help_;
  EventPanel keep_;
  EventPanel startover_;
  EventPanel reward_;
};
