#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The overlay above a screen's ordinary views. Its two independent layers swallow touches: the invisible UI lock, and
// the spinner shown while the game waits for the platform. It also reports every touch to the screen.
class GameLockView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void Open() override;
  void Close() override;

  void show_game_lock() {
    panel_lock_.Show();
    ++times_locked_;
  }
  void hide_game_lock() { panel_lock_.Hide(); }
  bool is_show_game_lock() const { return panel_lock_.visible(); }
  // Counts the locks, so that one who locked can tell whether someone has locked since.
  int times_locked() const { return times_locked_; }
  void show_game_purchase_lock() { panel_purchase_lock_.Show(); }
  void hide_game_purchase_lock() { panel_purchase_lock_.Hide(); }
  bool is_show_game_purchase_lock() const { return panel_purchase_lock_.visible(); }
  void show_text_loading_tips() { text_loading_tips_.Show(); }
  void hide_text_loading_tips() { text_loading_tips_.Hide(); }

  // Shows the spinner, with a line of text unless `tips` is 0.
  void EnterPruchaseLock(EStringId tips);
  void ExitPruchaseLock() { hide_game_purchase_lock(); }

 private:
  Bound<engine::Panel> panel_lock_;
  Bound<engine::Panel> panel_touch_;
  Bound<engine::Panel> panel_purchase_lock_;
  Bound<engine::ImageView> img_loading_;
  Bound<engine::Text> text_loading_tips_;
  int times_locked_ = 0;
};
