#pragma once

#include "Classes/Implementary/Screen/Menu/Shop/EGiftMenuType.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

class PurchaseInfo;

// What the one-pack and the two-pack gift popups have in common: the panel, the close button, the
// countdown, buying a pack and the growth features. `by_player` is false when a chain popped the gift up.
class GiftPopupView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void RefreshData() override { hide_gift(); }
  void Close() override;
  bool IsCurUIShow() override { return is_show_gift(); }
  // Hides the popup at once and drops its continuation.
  bool CloseAllUI() override;
  bool OnBackKeyPressed() override;

  virtual void ExitGiftMenu(const engine::Callback& on_closed);

  void hide_gift() { panel_.Hide(); }
  bool is_show_gift() const { return panel_.visible(); }

 protected:
  enum class EGiftEvent : int { kShown = -1, kBought = 0, kClosed = 1 };

  void BindPopup(engine::Node* root, std::string_view time_path);
  bool OpenPopup();
  // Makes the close button leave and then run `report`.
  void ArmClose(const engine::Callback& on_closed, const engine::Callback& report);
  void ArmBuy(engine::Button* button, PurchaseInfo* pack, const engine::Callback& bought);
  // Shows `text` and runs `again` after `delay` seconds, unless the popup closes first.
  void ShowTimeLeft(const std::string& text, float delay, const engine::Callback& again);
  static void Report(EGiftEvent event, EGiftMenuType type, bool by_player, int activity_id);

  engine::Widget* panel() const;
  engine::Widget* bg() const;
  engine::Widget* close_button() const;

 private:
  Bound<engine::Widget> panel_;
  Bound<engine::Widget> bg_;
  Bound<engine::Widget> close_;
  Bound<engine::Text> time_;
};
