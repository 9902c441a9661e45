/*
 * Sells an activity's two packs in a fixed order within one popup. EnterActivityGiftMenu checks
 * that both packs exist, opens the popup and lets RefreshActivityGiftMenu fill the sides and arm
 * the buttons. Buying the left pack runs that refresh again, which unlocks the right one in place;
 * buying the right one leaves the popup. Meanwhile RefreshActivityGiftMenuTime reschedules itself
 * for as long as the popup shows and the gift lasts.
 */
#include "Classes/Implementary/Screen/Menu/Shop/GiftDoubleMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Screen/Menu/Shop/EGiftMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace shop;

void GiftDoubleMenuView::InitView(Node* root) {
  BindPopup(root, "GiftDoubleMenuView", "Image_time/Text_time");
  left_ = BindSide("Image_left");
  right_ = BindSide("Image_right");
}

// Both sides use the same child names, so each lookup starts from the side's own root and not from
// the popup.
GiftDoubleMenuView::Side GiftDoubleMenuView::BindSide(std::string_view name) const {
  const auto root = GetChild<Widget>(bg(), name);
  return {root, GetChild<ImageView>(root, "Image_icon"), GetChild<Button>(root, "Button_buy"),
          GetChild<Widget>(root, "Image_discount")};
}

void GiftDoubleMenuView::RefreshTexts() { SetText(bg(), "Text_notice", EStringId::kDoubleGiftNotice, true); }

void GiftDoubleMenuView::ViewResume() {
  // The view stores no activity, so the running one is looked up anew. A null result leaves the
  // shown time alone.
  if (is_show_gift()) RefreshActivityGiftMenuTime(User().GetActivityList().GetRunningGiftActivity(true));
}

// Without both packs there is nothing to offer: the popup stays shut, rather than show the last offer's packs and sell
// them, and whatever waited for it goes on at once.
void GiftDoubleMenuView::EnterActivityGiftMenu(ActivityInfo* activity, const Callback& on_closed, bool by_player) {
  if (!activity || !activity->GetGiftPurchase() || !activity->GetGiftPurchase2()) return Call(on_closed);
  if (!OpenPopup()) return;
  RefreshActivityGiftMenu(activity, on_closed, by_player);
  // Runs after the refresh, which settles which button is enabled: with nothing bought yet, only
  // the left button eases in.
  for (const Side& side : {left_, right_}) {
    if (side.discount.visible()) EaseInSticker(side.discount);
    if (side.buy->enabled()) EaseInButton(side.buy);
  }
  EaseInSticker(close_button());
  TriggerFeatureGiftPop(by_player, activity->id());
}

void GiftDoubleMenuView::RefreshActivityGiftMenu(ActivityInfo* activity, const Callback& on_closed, bool by_player) {
  PurchaseInfo* first = activity ? activity->GetGiftPurchase() : nullptr;
  PurchaseInfo* second = activity ? activity->GetGiftPurchase2() : nullptr;
  if (!first || !second) return;

  // Nothing bought gives left on, right off; the first bought gives left off, right on; both
  // bought turns both off.
  const bool has_first = activity->HasPurchasedGift(first->id());
  ShowPack(left_, first, !has_first, [=, this] {
    // The purchase is recorded before the refresh, which reads it back through HasPurchasedGift to
    // swap the usable side. on_closed is passed along, so closing later still runs it.
    activity->AddPurchaseGiftID(first->id());
    RefreshActivityGiftMenu(activity, on_closed, by_player);
    TriggerFeatureGiftHandle(by_player, activity->id());
  });
  ShowPack(right_, second, has_first && !activity->HasPurchasedGift(second->id()), [=, this] {
    activity->AddPurchaseGiftID(second->id());
    ExitGiftMenu(on_closed);
    TriggerFeatureGiftHandle(by_player, activity->id());
  });
  SetText(bg(), "Text_title", activity->static_activity().gift_string_id(), true);
  ArmClose(on_closed, [=, this] { TriggerFeatureGiftClose(by_player, activity->id()); });
  RefreshActivityGiftMenuTime(activity);
}

void GiftDoubleMenuView::ShowPack(const Side& side, PurchaseInfo* pack, bool can_buy, const Callback& bought) {
  const RewardInfo* reward = pack->GetRewardInfo();
  // A side has room for one reward. Gems win, so a pack with gems and a booster shows the gems
  // alone; without gems the prop at index 0 is shown.
  if (reward && reward->GetRewardGem() > 0) {
    RefreshImageResId(side.icon, EResId::kIconGem);
    SetChildText(side.root, "Text_num", "x" + reward->GetRewardGemStr());
  } else if (const FunctionPropInfo* prop = reward ? reward->GetRewardProp(0, false) : nullptr) {
    ShowPropIcon(side.icon, *prop);
    SetChildText(side.root, "Text_num", reward->GetRewardPropNumStr(0, false));
  }
  SetChildText(side.buy, "Text_pay", pack->GetPruchasePriceStr(), true);
  SetChildText(side.discount, "Text_words", pack->GetPruchaseDiscountStrNum());
  // GetPurchaseIcon finds the side of a product by this tag.
  side.buy->set_tag(pack->id());

  TurnLight(GetChild(side.root, "Image_light"), can_buy);
  ArmBuy(side.buy, pack, bought);
  // Comes after ArmBuy so that can_buy has the last word on the button's state.
  SetUsable(side.buy, "Text_pay", can_buy);
}

void GiftDoubleMenuView::RefreshActivityGiftMenuTime(ActivityInfo* activity) {
  // Once HasGift2 turns false no further tick is scheduled, and the chain ends here.
  if (!KeepsTimeLeft() || !activity || !activity->HasGift2()) return;
  ShowTimeLeft(activity->GetCurLeftTimeStr(), activity->GetGiftTimeUpdateDelta(),
               [this, activity] { RefreshActivityGiftMenuTime(activity); });
}

// The left side is searched first, so it wins if both carry the same product.
Node* GiftDoubleMenuView::GetPurchaseIcon(int purchase_id) const {
  for (const Side& side : {left_, right_}) {
    if (side.buy->tag() == purchase_id) return side.icon;
  }
  return nullptr;
}

// The three reports fix the type to kActivity, as this popup shows no other kind of offer.
void GiftDoubleMenuView::TriggerFeatureGiftPop(bool by_player, int activity_id) {
  Report(EGiftEvent::kShown, EGiftMenuType::kActivity, by_player, activity_id);
}

void GiftDoubleMenuView::TriggerFeatureGiftHandle(bool by_player, int activity_id) {
  Report(EGiftEvent::kBought, EGiftMenuType::kActivity, by_player, activity_id);
}

void GiftDoubleMenuView::TriggerFeatureGiftClose(bool by_player, int activity_id) {
  Report(EGiftEvent::kClosed, EGiftMenuType::kActivity, by_player, activity_id);
}
