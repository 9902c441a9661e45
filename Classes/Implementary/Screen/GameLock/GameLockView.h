#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The overlay above a screen's ordinary views. Its two independent layers swallow touches: the invisible UI lock, and
// the spinner shown while the game waits for the platform. It also reports every touch to the screen.
class GameLockView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;

  void show_game_lock() { panel_lock_.Show(); }
  void hide_game_lock() { panel_lock_.Hide(); }
  bool is_show_game_lock() const { return panel_lock_.visible(); }
  bool is_show_game_purchase_lock() const { return panel_purchase_lock_.visible(); }

  // Shows the spinner, with a line of text unless `tips` is 0.
  void EnterPruchaseLock(EStringId tips);
  void ExitPruchaseLock() { panel_purchase_lock_.Hide(); }

 private:
  Bound<engine::Panel> panel_lock_;
  Bound<engine::Panel> panel_touch_;
  Bound<engine::Panel> panel_purchase_lock_;
  Bound<engine::ImageView> img_loading_;
  Bound<engine::Text> text_loading_tips_;
  engine::InputListener* touch_listener_ = nullptr;
};
