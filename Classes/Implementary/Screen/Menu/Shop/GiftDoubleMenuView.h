#pragma once

#include "Classes/Implementary/Screen/Menu/Shop/GiftPopupView.h"

// Offers a running event's two gift packs side by side. The right one can be bought only after the left.
class GiftDoubleMenuView : public GiftPopupView {
 public:
  using GiftPopupView::GiftPopupView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void ViewResume() override;

  // While another menu is open, this does nothing and drops `on_closed`.
  void EnterActivityGiftMenu(ActivityInfo* activity, const engine::Callback& on_closed, bool by_player);
  void RefreshActivityGiftMenu(ActivityInfo* activity, const engine::Callback& on_closed, bool by_player);
  void RefreshActivityGiftMenuTime(ActivityInfo* activity);
  // Null when neither side sells that product.
  engine::Node* GetPurchaseIcon(int purchase_id) const;

  void TriggerFeatureGiftPop(bool by_player, int activity_id);
  void TriggerFeatureGiftHandle(bool by_player, int activity_id);
  void TriggerFeatureGiftClose(bool by_player, int activity_id);

  bool is_show_img_gift_left_discount() const { return left_.discount.visible(); }
  bool is_show_img_gift_right_discount() const { return right_.discount.visible(); }

 private:
  // One of the two packs.
  struct Side {
    Bound<engine::Widget> root;
    Bound<engine::ImageView> icon;
    Bound<engine::Button> buy;  // tagged with its product's id
    Bound<engine::Widget> discount;
  };

  Side BindSide(std::string_view name) const;
  void ShowPack(const Side& side, PurchaseInfo* pack, bool can_buy, const engine::Callback& bought);

  Side left_;
  Side right_;
};
