#pragma once

#include <array>
#include <span>

#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/PropPanelsView.h"

class PurchaseInfo;

// The shop on the map screen: one panel with four tabs, for gift packs, boosters, gems and the subscriber's
// daily gift. It never talks to the store; the economy manager buys, and the shop locks its pay buttons until
// that has answered.
class ShopView : public PropPanelsView {
 public:
  using PropPanelsView::PropPanelsView;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void Dispose() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override { return is_show_shop() || is_show_cake_menu(); }
  bool OnBackKeyPressed() override;

  // `entryFlag`, true when the player asked for the shop, goes to the growth features. On a shop that is already
  // open this only changes the tab, and `entryFlag` and `onClosed` are dropped.
  void EnterShop(const EShopMenuType& tab, bool entryFlag, const engine::Callback& onClosed = {});
  void ExitShop(bool entryFlag, const engine::Callback& onClosed);
  void RefreshShop(const EShopMenuType& tab, bool refresh);
  void LockShopBoard();
  void UnlockShopBoard();
  void LockPurchaseBtn() { EnablePurchaseButtons(false); }
  void UnlockPurchaseBtn() { EnablePurchaseButtons(true); }

  // Gift tab. The sign-in view lends its strip to the head of the list.
  void RefreshGiftShop(bool refresh);
  void AddDaySign(engine::Widget* strip);
  void RemoveDaySign();
  bool IsDaySignReady() const { return GetDaySignWidget() != nullptr; }
  engine::Widget* GetDaySignWidget() const;

  void RefreshGemShop(bool refresh);
  void RefreshSubsShop(bool refresh);

  // Booster tab. The row of `freePropId` offers one free pack until the next draw.
  void RefreshPropShop(bool refresh, int freePropId);
  GameObject* GetPropItem(int propId);
  // The next draw of the tab scrolls to the marked booster and makes it jump. The mark is the tag of the booster
  // tab's selection mark, so any id marks, 0 included.
  void MarkProp(int propId);
  void EraseProp();
  bool IsMarkProp() const;
  int GetMarkProp() const;
  // Shows the booster tab's mark while cakes wait to be collected.
  void CheckShopMark();
  void RefreshCakeBtn(engine::Node* row);
  void RefreshCakeBtn();

  GameObject& img_shop_prop_icon() { return tab(EShopMenuType::kProp).icon; }
  bool is_refresh_shop_from_btn() const { return is_refresh_shop_from_btn_; }
  void set_is_refresh_shop_from_btn(bool from_button) { is_refresh_shop_from_btn_ = from_button; }
  void hide_shop() { panel_.Hide(); }
  bool is_show_shop() const { return panel_.visible(); }
  bool is_show_scroll_shop_props() const { return prop_list_.visible(); }
  bool is_show_scroll_shop_gems() const { return gem_list_.visible(); }

  // The tabs' selection marks and pages, and the row templates.
  void show_img_shop_gift_select() { tab(EShopMenuType::kGift).selection.Show(); }
  void hide_img_shop_gift_select() { tab(EShopMenuType::kGift).selection.Hide(); }
  void show_img_shop_prop_select() { tab(EShopMenuType::kProp).selection.Show(); }
  void hide_img_shop_prop_select() { tab(EShopMenuType::kProp).selection.Hide(); }
  void show_img_shop_gem_select() { tab(EShopMenuType::kGem).selection.Show(); }
  void hide_img_shop_gem_select() { tab(EShopMenuType::kGem).selection.Hide(); }
  void show_img_shop_sub_title() { tab(EShopMenuType::kSubscription).title.Show(); }
  void hide_img_shop_sub_title() { tab(EShopMenuType::kSubscription).title.Hide(); }
  void show_img_shop_sub_select() { tab(EShopMenuType::kSubscription).selection.Show(); }
  void hide_img_shop_sub_select() { tab(EShopMenuType::kSubscription).selection.Hide(); }
  void show_list_shop_gifts() { gift_list_.Show(); }
  void hide_list_shop_gifts() { gift_list_.Hide(); }
  void show_scroll_shop_props() { prop_list_.Show(); }
  void hide_scroll_shop_props() { prop_list_.Hide(); }
  void show_scroll_shop_gems() { gem_list_.Show(); }
  void hide_scroll_shop_gems() { gem_list_.Hide(); }
  void show_panel_sub_template() { subscription_.Show(); }
  void hide_panel_sub_template() { subscription_.Hide(); }
  void show_img_shop_gift_template() const;
  void hide_img_shop_gift_template() const;
  void show_panel_noads_template() const;
  void hide_panel_noads_template() const;
  void show_ani_success_npc() { host_.SetVisible(true); }

 protected:
  ShopView* shop_view() override { return this; }

 private:
  // A tab's title, which is its button, with the mark that it is open, and the page that it shows.
  struct Tab {
    Bound<engine::Widget> title;
    Bound<engine::Node> selection;
    Bound<engine::Text> caption_text;
    Bound<engine::Node> page;
    GameObject icon;
    GameObject caption;
  };

  // As many as the layout has.
  static constexpr std::size_t kTabs = 4;  // by EShopMenuType
  static constexpr std::size_t kPropRows = 10;
  static constexpr std::size_t kGemRows = 6;
  static constexpr std::size_t kGiftRows = 4;
  static constexpr std::size_t kOfferLengths = 3;  // week, month, year
  static constexpr std::size_t kRows = kPropRows + kGemRows + kGiftRows + kOfferLengths;

  // The layout gives the booster tab's mark this tag, so that a shop is built with no booster marked.
  static constexpr int kNoMarkedProp = 4592842;

  Tab& tab(EShopMenuType type) { return tabs_.at(static_cast<std::size_t>(type)); }
  const Bound<engine::Node>& prop_mark() const {
    return tabs_.at(static_cast<std::size_t>(EShopMenuType::kProp)).selection;
  }
  // The row wrappers by kind, in this order.
  std::span<GameObject, kPropRows> prop_rows() { return std::span(rows_).subspan<0, kPropRows>(); }
  std::span<GameObject, kGemRows> gem_rows() { return std::span(rows_).subspan<kPropRows, kGemRows>(); }
  std::span<GameObject, kGiftRows> gift_rows() { return std::span(rows_).subspan<kPropRows + kGemRows, kGiftRows>(); }
  std::span<GameObject, kOfferLengths> offer_buttons() {
    return std::span(rows_).subspan<kPropRows + kGemRows + kGiftRows, kOfferLengths>();
  }
  void BindTabs();
  void BindPropRows();
  void BindGemRows();
  void BindGiftRows();
  void BindSubscription();
  void ShowPage(EShopMenuType open);
  void EnablePurchaseButtons(bool enabled);
  void OnShopClosed(const engine::Callback& onClosed);
  void Buy(PurchaseInfo* product, engine::Node* from, EShopMenuType redraw, const engine::Callback& bought = {});

  Bound<engine::Widget> no_ads_row() const;
  void RefreshNoAdsRow();
  void RefreshGiftRow(engine::Node* row);

  void RefreshPropRow(engine::Node* row, FunctionPropInfo* prop, bool is_free);
  void ArmPropButtons(engine::Node* row, FunctionPropInfo* prop, bool is_free);
  void TapCake();
  void StopCakeCountdown();

  static bool IsSubscriberGiftDue();
  void RefreshSubscriptionTexts();
  void RefreshOfferButtons();
  void ClaimSubscriberGift();
  void GrantSubscriberGift();

  Bound<engine::Widget> panel_;
  Bound<engine::Widget> bg_;
  GameObject pages_;
  Bound<engine::Widget> close_;
  std::array<Tab, kTabs> tabs_;

  Bound<engine::ListView> gift_list_;
  Bound<engine::ScrollView> prop_list_;
  Bound<engine::ScrollView> gem_list_;
  Bound<engine::Widget> subscription_;
  // A booster row's tag is its booster's EFunctionPropType; the other rows and buttons carry their product's id.
  std::array<GameObject, kRows> rows_;
  GameAniEventObject host_;

  bool is_refresh_shop_from_btn_ = false;
  Bound<engine::Text> cake_countdown_;
};
