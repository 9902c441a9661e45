#pragma once

#include "Classes/Implementary/Screen/Menu/PopupView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EGiftMenuType.h"

class PurchaseInfo;

// What the one-pack and the two-pack gift popups have in common: the close button, which the back key presses, the
// countdown, buying a pack and the growth features. `by_player` is false when a chain popped the gift up.
class GiftPopupView : public PopupView {
 public:
  using PopupView::PopupView;

  void Close() override;

  virtual void ExitGiftMenu(const engine::Callback& on_closed);

  void hide_gift() const { HidePanel(); }
  bool is_show_gift() const { return is_open(); }

 protected:
  enum class EGiftEvent : int { kShown = -1, kBought = 0, kClosed = 1 };

  // A missing root is told as `view`'s, at the caller's place.
  void BindPopup(engine::Node* root, std::string_view view, std::string_view time_path,
                 std::source_location where = std::source_location::current());
  // Refused while another menu is open.
  bool OpenPopup();
  // Makes the close button leave and then run `report`.
  void ArmClose(const engine::Callback& on_closed, const engine::Callback& report);
  void ArmBuy(engine::Button* button, PurchaseInfo* pack, const engine::Callback& bought);
  // A countdown goes on only while the popup shows: false, with the countdown stopped, once it does not.
  bool KeepsTimeLeft() const;
  // Shows `text` and runs `again` after `delay` seconds, unless the popup closes first.
  void ShowTimeLeft(const std::string& text, float delay, const engine::Callback& again);
  static void Report(EGiftEvent event, EGiftMenuType type, bool by_player, int activity_id);

  engine::Node* bg() const { return dialog(); }
  engine::Widget* close_button() const;

 private:
  Bound<engine::Widget> close_;
  Bound<engine::Text> time_;
};
