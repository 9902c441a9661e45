#pragma once

#include "Classes/Implementary/Screen/Menu/PopupView.h"

enum class EIncentiveAdPosType : int;

// Offers free coins or a free gift for watching a video. It stays until the player has answered.
class AdRewardMenuView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_ad_reward(); }
  void RefreshTexts() override;
  bool CloseAllUI() override { return false; }

  // Each is dropped, callbacks and all, while a menu is up, and then answers false.
  // `onClose` runs once the popup has closed, whatever the outcome.
  bool EnterFreeCoinsMenu(engine::Callback onClose);
  // `onDone` follows an accepted offer, even one whose video failed; `onClose` a declined one.
  bool EnterFreeGiftMenu(engine::Callback onDone, engine::Callback onClose);
  void ExitAdRewardMenu(engine::Callback then) { ClosePopup(std::move(then)); }
  void RefresFreeCoinsMenu();
  void RefresFreeGiftMenu();
  void hide_ad_reward() const { HidePanel(); }
  bool is_show_ad_reward() const { return is_open(); }

 private:
  // False, with both dropped, while another menu or this offer is up.
  bool EnterOffer(engine::Callback accept, engine::Callback decline);
  void ShowOffer(EStringId title, EStringId tips, EResId picture);
  // `grant` is given what closes the popup, and answers false when it had nothing to pay.
  void Accept(EIncentiveAdPosType placement, std::function<bool(const engine::Callback&)> grant,
              const engine::Callback& then);
  void DisableControls();

  Bound<engine::ImageView> img_icon_;
  Bound<engine::Button> btn_ok_;
  Bound<engine::ImageView> img_close_;
};
