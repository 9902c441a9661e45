/*
 * Presents a single pack for one of two kinds of offer, with type_ telling which. Each Enter
 * method checks its product, opens through OpenAs, fills the popup, plays the entrance and reports
 * the showing, in that order. Both fillings go through ShowPack, whose button listeners carry the
 * pack, the activity and the caller's callback, and then start the countdown. type_ later tells
 * ViewResume which countdown to take up again and goes out with the reports.
 */
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTag.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Implementary/Screen/Menu/Shop/EGiftMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

namespace {

// Shared by OpenAs and ExitGiftMenu, so the shadow leaves at the pace it came.
constexpr float kShadowFadeSeconds = 0.2f;

}  // namespace

void GiftMenuView::InitView(Node* root) {
  BindPopup(root, "GiftMenuView", "Text_time");
  Bind(buy_, bg(), "Button_buy");
  Bind(discount_, bg(), "Image_discounts");
  Bind(rewards_, bg(), "Node_rewards");
  Bind(title_, bg(), "Image_title/Text_title");
  Bind(notice_, bg(), "Text_notice");
}

void GiftMenuView::RefreshTexts() {
  SetText(bg(), "Text_tips", EStringId::kGiftEndsIn);
  // Set whatever the offer is; the Refresh methods decide whether the line shows.
  SetText(notice_, EStringId::kBeginnerGiftNotice);
  SetText(rewards_, "Image_props", "Text_words", EStringId::kBoosterPack, true);
}

void GiftMenuView::ViewResume() {
  if (!is_show_gift()) return;
  if (type_ == EGiftMenuType::kBeginner) return RefreshBeginnerGiftMenuTime();
  // No activity is stored in the view, so the running one is looked up again. The new player's
  // offer needs no such lookup, as its countdown reads the purchase list itself.
  RefreshActivityGiftMenuTime(User().GetActivityList().GetRunningGiftActivity(false));
}

// Without a product there is nothing to offer: the popup stays shut, rather than show the last offer's pack and sell
// it, and whatever waited for it goes on at once.
void GiftMenuView::EnterBeginnerGiftMenu(const Callback& on_closed, bool by_player) {
  if (!User().GetPurchaseList().GetNewUserGiftPurchase()) return Call(on_closed);
  if (!OpenAs(EGiftMenuType::kBeginner)) return;
  RefreshBeginnerGiftMenu(on_closed, by_player);
  PlayEntrance();
  // No activity stands behind this offer, so its id is 0, the same value ShowPack reports for a
  // null activity.
  TriggerFeatureGiftPop(type_, by_player, 0);
}

void GiftMenuView::EnterActivityGiftMenu(ActivityInfo* activity, const Callback& on_closed, bool by_player) {
  if (!activity || !activity->GetGiftPurchase()) return Call(on_closed);
  if (!OpenAs(EGiftMenuType::kActivity)) return;
  RefreshActivityGiftMenu(activity, on_closed, by_player);
  PlayEntrance();
  TriggerFeatureGiftPop(type_, by_player, activity->id());
}

bool GiftMenuView::OpenAs(EGiftMenuType type) {
  if (!OpenPopup()) return false;
  // Changed only once the popup has opened. A refused call must leave the type alone, because the
  // reports and ViewResume of an offer already showing still read it.
  type_ = type;
  Motion().FadeInNode(GetChild(panel(), "Image_shadow"), true, kShadowFadeSeconds, {}, true);
  return true;
}

void GiftMenuView::PlayEntrance() {
  RunStarsEffect(GetChild(bg(), "Node_stars"));
  EaseInButton(buy_);
  // ShowPack has already shown or hidden the sticker, so the entrance must follow the refresh.
  if (is_show_img_gift_discount()) EaseInSticker(discount_);
  EaseInSticker(close_button());
}

// Being virtual, this also runs from the close listener armed in the base class. The shadow is
// looked up under the panel and not the dialog, so it gets a fade of its own.
void GiftMenuView::ExitGiftMenu(const Callback& on_closed) {
  GiftPopupView::ExitGiftMenu(on_closed);
  Motion().FadeOutNode(GetChild(panel(), "Image_shadow"), kShadowFadeSeconds, {}, true);
}

void GiftMenuView::RefreshBeginnerGiftMenu(const Callback& on_closed, bool by_player) {
  PurchaseInfo* pack = User().GetPurchaseList().GetNewUserGiftPurchase();
  if (!pack) return;
  SetText(title_, EStringId::kBeginnerGiftTitle, true);
  show_text_gift_notice();
  ShowPack(pack, nullptr, on_closed, by_player);
  RefreshBeginnerGiftMenuTime();
}

void GiftMenuView::RefreshActivityGiftMenu(ActivityInfo* activity, const Callback& on_closed, bool by_player) {
  PurchaseInfo* pack = activity ? activity->GetGiftPurchase() : nullptr;
  if (!pack) return;
  SetText(title_, activity->static_activity().gift_string_id(), true);
  // The same popup may have shown the new player's gift before, which turns this line on.
  hide_text_gift_notice();
  ShowPack(pack, activity, on_closed, by_player);
  RefreshActivityGiftMenuTime(activity);
}

void GiftMenuView::ShowPack(PurchaseInfo* pack, ActivityInfo* activity, const Callback& on_closed, bool by_player) {
  SetChildText(buy_, "Text_pay", pack->GetPruchasePriceStr(), true);
  const std::string discount = pack->GetPruchaseDiscountStr();
  // A pack without a discount hides the sticker, so the last pack's text can't show.
  discount_.SetVisible(!discount.empty());
  if (!discount.empty()) SetChildText(discount_, "Text_discount", discount);
  if (const RewardInfo* reward = pack->GetRewardInfo()) {
    const StaticReward& row = *reward->static_reward();
    // The booster ids and their amounts come as two separate lists of the same static row.
    RefreshRewardNode(rewards_, 0, reward->GetRewardGem(), row.reward_props_ids_const(), row.reward_props_num_const());
  }

  const int activity_id = activity ? activity->id() : 0;
  ArmBuy(buy_, pack, [=, this] {
    // Recorded before the popup leaves, so whatever on_closed starts already finds the gift
    // bought. The new player's gift has no activity to record it in.
    if (activity) activity->AddPurchaseGiftID(pack->id());
    ExitGiftMenu(on_closed);
    TriggerFeatureGiftHandle(type_, by_player, activity_id);
  });
  ArmClose(on_closed, [=, this] { TriggerFeatureGiftClose(type_, by_player, activity_id); });
}

void GiftMenuView::RefreshBeginnerGiftMenuTime() {
  if (!KeepsTimeLeft()) return;
  const PurchaseList& purchases = User().GetPurchaseList();
  // Each tick comes back here and asks again for the offer, its text and the next delay. Once the
  // gift can no longer be bought the offer is null and nothing more is scheduled.
  const StrategyTag* offer = purchases.CanPurchaseNewUserGift(false) ? purchases.GetNewUserGiftStrategyTag() : nullptr;
  if (offer)
    ShowTimeLeft(offer->GetActiveTimeStr(), offer->GetActiveTimeUpdateDelta(),
                 [this] { RefreshBeginnerGiftMenuTime(); });
}

void GiftMenuView::RefreshActivityGiftMenuTime(ActivityInfo* activity) {
  // The same self-renewing chain for an event, ended by a hidden popup, a null activity or HasGift
  // turning false.
  if (!KeepsTimeLeft() || !activity || !activity->HasGift()) return;
  ShowTimeLeft(activity->GetCurLeftTimeStr(), activity->GetGiftTimeUpdateDelta(),
               [this, activity] { RefreshActivityGiftMenuTime(activity); });
}

void GiftMenuView::TriggerFeatureGiftPop(const EGiftMenuType& type, bool by_player, int activity_id) {
  Report(EGiftEvent::kShown, type, by_player, activity_id);
}

void GiftMenuView::TriggerFeatureGiftHandle(const EGiftMenuType& type, bool by_player, int activity_id) {
  Report(EGiftEvent::kBought, type, by_player, activity_id);
}

void GiftMenuView::TriggerFeatureGiftClose(const EGiftMenuType& type, bool by_player, int activity_id) {
  Report(EGiftEvent::kClosed, type, by_player, activity_id);
}
