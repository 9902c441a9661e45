/*
 * Gives one popup two ways in, one for each kind of offer, over a common set of widgets. An Enter
 * call opens and fills it, a Refresh call fills it again without opening it, and the Time calls
 * keep the countdown going. Both offers share the buy button, so filling in one replaces what the
 * other armed.
 */
#pragma once

#include "Classes/Implementary/Screen/Menu/Shop/GiftPopupView.h"

// Offers one pack of gems and boosters for a limited time: the new player's gift, or a running event's.
class GiftMenuView : public GiftPopupView {
 public:
  using GiftPopupView::GiftPopupView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void ViewResume() override;

  // While another menu is open, these do nothing and drop `on_closed`.
  void EnterBeginnerGiftMenu(const engine::Callback& on_closed, bool by_player);
  void EnterActivityGiftMenu(ActivityInfo* activity, const engine::Callback& on_closed, bool by_player);
  // Leaves as the base does and fades the shadow out too.
  void ExitGiftMenu(const engine::Callback& on_closed) override;

  void RefreshBeginnerGiftMenu(const engine::Callback& on_closed, bool by_player);
  void RefreshActivityGiftMenu(ActivityInfo* activity, const engine::Callback& on_closed, bool by_player);
  void RefreshBeginnerGiftMenuTime();
  void RefreshActivityGiftMenuTime(ActivityInfo* activity);

  void TriggerFeatureGiftPop(const EGiftMenuType& type, bool by_player, int activity_id);
  void TriggerFeatureGiftHandle(const EGiftMenuType& type, bool by_player, int activity_id);
  void TriggerFeatureGiftClose(const EGiftMenuType& type, bool by_player, int activity_id);

  engine::Node* node_gift_rewards() const { return rewards_; }
  void show_img_gift_discount() { discount_.Show(); }
  void hide_img_gift_discount() { discount_.Hide(); }
  bool is_show_img_gift_discount() const { return discount_.visible(); }
  void show_text_gift_notice() { notice_.Show(); }
  void hide_text_gift_notice() { notice_.Hide(); }

 private:
  bool OpenAs(EGiftMenuType type);
  void PlayEntrance();
  // `activity` is null for the new player's gift.
  void ShowPack(PurchaseInfo* pack, ActivityInfo* activity, const engine::Callback& on_closed, bool by_player);

  Bound<engine::Button> buy_;
  Bound<engine::Widget> discount_;
  Bound<engine::Node> rewards_;
  Bound<engine::Text> title_;
  Bound<engine::Text> notice_;
  // Means something only after an Enter call has opened the popup; ViewResume checks that it shows
  // before reading this.
  EGiftMenuType type_ = EGiftMenuType::kBeginner;
};
