#pragma once

#include "Classes/Implementary/GameObject/GameObject.h"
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
  void hide_help() const { help_.Hide(); }
  bool is_show_help() const { return help_.visible(); }
  // The reward tips of the info board's bar and of the help panel's.
  void show_node_info_reward() const;
  void hide_node_info_reward() const;
  bool is_show_node_info_reward() const;
  void show_node_help_reward() const;
  void hide_node_help_reward() const;
  bool is_show_node_help_reward() const;

  // Take the reward now, or go on. Ending hands `done` on to the reward panel.
  void EnterKeep(const engine::Callback& done);
  void ExitKeep(const engine::Callback& done) { keep_.Exit(done); }
  void RefreshKeep();
  void hide_keep() const { keep_.Hide(); }
  bool is_show_keep() const { return keep_.visible(); }

  void EnterStartover(const engine::Callback& done);
  void ExitStartover(const engine::Callback& done) { startover_.Exit(done); }
  // The panel holds only the texts of its layout, so there is nothing to fill.
  void RefreshStartover() {}
  void hide_startover() const { startover_.Hide(); }
  bool is_show_startover() const { return startover_.visible(); }

  void EnterReward(const engine::Callback& done);
  void ExitReward(const engine::Callback& done) { reward_.Exit(done); }
  void RefreshReward();
  void hide_reward() const { reward_.Hide(); }
  bool is_show_reward() const { return reward_.visible(); }
  // The light behind the reward box, lit once the claim starts.
  void show_img_reward_light() const { reward_.Find("Image_box/Image_light").Show(); }
  void hide_img_reward_light() const { reward_.Find("Image_box/Image_light").Hide(); }

 private:
  // Opens the chapter panel where the next key is, or else on the chapter reached.
  static void PointAtLevel();
  void RefreshKeepTexts();
  void ClosePanels();
  void KeepGoing(ActivityInfo* event, const engine::Callback& done);
  void ConfirmEnd(ActivityInfo* event, const engine::Callback& done);

  GameObject img_info_;
  EventPanel help_;
  EventPanel keep_;
  EventPanel startover_;
  EventPanel reward_;
};
