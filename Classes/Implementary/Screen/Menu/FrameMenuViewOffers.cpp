// The buttons through which offers and coming events reach the player.

#include <algorithm>

#include "Classes/Implementary/ActivityManager/ActivityManager.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTag.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftDoubleMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Engine/UI/ImageView.h"

using namespace engine;
using namespace hub;

namespace {

// After that the sign-in gift shrinks to a badge on the shop button.
constexpr float kSignInBubbleSeconds = 20;
// An event is announced this many levels before it opens.
constexpr int kActivityNoticeLevels = 5;
// Offset inside the tips column for place 0. Place n stands at x 60 and y 80 + n *
// ActivityInfo::GetUIDistance().
constexpr Vec2 kFirstActivityPlace{60, 80};

// `find` is the ViewManager getter of the wanted popup, and the popup's type is deduced from it.
// The getter is asked twice: a null first answer means the layer has to be added, and the second
// call fetches the view that came with it. If there is still none, nothing opens.
template <class Popup>
void OpenActivityGift(ActivityInfo* activity, Popup* (ViewManager::*find)() const, EViewId view) {
  if (!(Views().*find)()) Screen().AddDynamicLayer(view);
  if (Popup* popup = (Views().*find)()) popup->EnterActivityGiftMenu(activity, {}, true);
}

// Starts the event if it is due by now, or else leads to a level that brings it closer.
void PlayTowards(ActivityInfo* activity) {
  const bool due = activity->CheckLife() && activity->CheckNewActivity();
  // A true result means the activity manager has taken over, so no level is offered on top of it.
  // When the event is not due, or the manager declines, control falls through to the level search.
  if (due && RuntimeInfo::SharedActivityManager().CheckNewRunningActivityMenu(activity, {}, {})) return;
  if (Runtime().FindChapterLevelKey(true, true)) return;
  // CurMap() may be null and a map may have no level to play; either way the tap ends here without
  // opening a panel.
  const LevelInfo* level = CurMap() ? CurMap()->GetCanPlayLevel() : nullptr;
  GameChapterView* chapters = Views().GetChapterView();
  if (level && chapters) chapters->EnterChapterInfoOnLevel(*level);
}

}  // namespace

// Chooses the one offer the button shows: the new-user gift first, then a running event with two
// gifts, then one with a single gift. The button is hidden first, so each early return leaves it
// hidden. ShowGiftOffer schedules the next call on the time text, and stopping that text's actions
// here keeps a call from elsewhere from starting a second timer. With no offer no timer is set, so
// the button comes back only when something else calls this.
void FrameMenuView::RefreshGiftBtn() {
  offers_.text_gift_time->StopAllActions();
  offers_.btn_gift.SetVisible(false);

  const PurchaseList& products = User().GetPurchaseList();
  if (products.CanPurchaseNewUserGift(false)) {
    const PurchaseInfo* pack = products.GetNewUserGiftPurchase();
    const StrategyTag* window = products.GetNewUserGiftStrategyTag();
    // A catalogue without the starter pack or its shop item has no picture to show, and would crash here.
    if (!pack || !pack->GetShopItemInfo() || !window) return;
    return ShowGiftOffer(pack->GetShopItemInfo()->GetIconStaticRes(), pack, window->GetActiveTimeStr(),
                         window->GetActiveTimeUpdateDelta());
  }

  const ActivityInfo* pair = User().GetActivityList().GetRunningGiftActivity(true);
  const ActivityInfo* activity = pair ? pair : User().GetActivityList().GetRunningGiftActivity(false);
  if (!activity) return;
  // Of a double gift the second product counts once the first is bought; before that, and for a
  // single gift, it is GetGiftPurchase(). The product decides only the discount tag, while icon
  // and time come from the event.
  const PurchaseInfo* pack = pair && pair->HasPurchasedGift1() ? pair->GetGiftPurchase2() : activity->GetGiftPurchase();
  ShowGiftOffer(activity->GetGiftIconRes(), pack, activity->GetGiftTimeStr(), activity->GetGiftTimeUpdateDelta());
}

// Draws the offer chosen by RefreshGiftBtn. `product` may be null: the discount is then empty and
// its tag is hidden, while icon and time still show.
void FrameMenuView::ShowGiftOffer(const StaticRes* icon, const PurchaseInfo* product, const std::string& time,
                                  float next_refresh) {
  offers_.btn_gift.SetVisible(true);
  RefreshImageRes(GetChild<ImageView>(offers_.btn_gift.node(), "Image_icon"), icon);
  const std::string discount = product ? product->GetPruchaseDiscountStr() : "";
  offers_.img_gift_discount.SetVisible(!discount.empty());
  SetChildText(offers_.img_gift_discount, "Text_discount", discount);
  SetText(offers_.text_gift_time, time);
  // The refresh goes back through RefreshGiftBtn and not through this method, because by then the
  // offer may have run out or given way to another.
  DelayTimeFunc(
      next_refresh, [this] { RefreshGiftBtn(); }, offers_.text_gift_time);
}

// Follows the same order of priority as RefreshGiftBtn but chooses anew at the tap, so it opens
// what is on offer now and not what was last drawn. Keep the two orders alike, or the button would
// show one offer and open another. The beginner popup is only looked up, while the event popups
// are added when they are not there yet.
void FrameMenuView::OpenGiftOffer() {
  const ActivityList& activities = User().GetActivityList();
  if (User().GetPurchaseList().CanPurchaseNewUserGift(true)) {
    if (GiftMenuView* popup = Views().GetGiftMenuView()) popup->EnterBeginnerGiftMenu({}, true);
  } else if (ActivityInfo* pair = activities.GetRunningGiftActivity(true)) {
    OpenActivityGift(pair, &ViewManager::GetGiftDoubleMenuView, EViewId::kGiftDoubleMenu);
  } else if (ActivityInfo* single = activities.GetRunningGiftActivity(false)) {
    OpenActivityGift(single, &ViewManager::GetGiftMenuView, EViewId::kGiftMenu);
  }
}

// Shows the button only while a free gem video is on offer, with the range of the reward in its
// bubble: a minimum of 5 and a maximum of 20 gems would read "5~20".
void FrameMenuView::RefreshFreeGem() {
  offers_.img_free_gems.SetVisible(User().CheckFreeGemVideo());
  if (!offers_.img_free_gems.IsVisible()) return;
  const EconomyList& economies = User().GetEconomyList();
  const auto bubble = GetChild(offers_.img_free_gems.node(), "Image_tips");
  SetChildText(bubble, "Text_gem",
               fmt::format("{}~{}", economies.GetEconomyProducePackage(EGameEconomyId::kFreeGemsMin).gems,
                           economies.GetEconomyProducePackage(EGameEconomyId::kFreeGemsMax).gems));
  Breathe(bubble);
}

// The bubble is the button's child, and is disabled with it.
void FrameMenuView::WatchFreeGemVideo() {
  const Bound<Widget> button = offers_.img_free_gems.widget_node();
  button->set_enabled(false);
  // RefreshFreeGem changes only the visibility, so the button has to be enabled again here;
  // otherwise it would come back later without taking touches. The same callback serves as the end
  // of the payout and as the way out when nothing is paid.
  const Callback put_away = Guard([button] {
    button.Hide();
    button->set_enabled(true);
  });
  const auto pay = [button, put_away] {
    // Without the reward popup on the screen the economy shows and runs nothing, which would leave the button off.
    if (!Economy().GetFreeGems(put_away, button)) put_away();
  };
  WatchVideo(EIncentiveAdPosType::kFreeGem, Guard(pay), put_away);
}

// Without a shop view there is nothing to claim in, so the gift counts as not ready.
bool FrameMenuView::IsDaySignReady() { return Views().GetShopView() && Views().GetShopView()->IsDaySignReady(); }

// Starts from a clean state, with badge and light hidden and the old timer stopped, and then shows
// the large bubble if the sign-in gift is ready. Without the StopAll, a timer left from an earlier
// call could shrink the new bubble before its 20 seconds are over.
void FrameMenuView::RefreshShopGift() {
  const Bound<ImageView>& bubble = menu_.img_gift;
  const auto badge = GetChild(menu_.img_shop, "Image_gift");
  const Bound<ImageView>& light = menu_.img_shop_light;
  menu_.node_btns.StopAll();
  badge.Hide();
  light.Hide();
  bubble.SetVisible(IsDaySignReady());
  if (!bubble.visible()) return;

  Breathe(GetChild(bubble, "Image_icon"));
  shop::TurnLight(light, true);
  // The gift may have been taken while the bubble stood there, so readiness is asked again; the
  // bubble goes in any case, and the badge follows only for a gift still waiting.
  const auto shrink = [bubble, badge] {
    bubble.Hide();
    if (IsDaySignReady()) Breathe(badge);
  };
  // The timer hangs on node_btns, the node whose actions are stopped at the top of this method.
  // Moved to another node, it would no longer be cancelled by the next refresh.
  DelayTimeFunc(kSignInBubbleSeconds, shrink, menu_.node_btns.node());
  AddTouchListenerNormal(
      bubble,
      [] {
        if (ShopView* shop = Views().GetShopView()) shop->EnterShop(EShopMenuType::kGift, true);
      },
      false);
}

// The mark needs all three: the cake entry exists, it is unlocked, and the player's cake reward
// check passes. A missing entry hides the mark.
void FrameMenuView::CheckShopMark() {
  const FunctionPropInfo* cake = User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kCake);
  GetChild(menu_.img_shop, "Image_mark")
      .SetVisible(cake && cake->is_unlock() && User().GetPlayerInfo().IsCurCakeGetRewardTimeOut());
}

void FrameMenuView::RefreshVipBtn() {
  menu_.img_vip.Show();
  shop::TurnLight(menu_.img_vip_light, true);
}

// The tips stand above the buttons of the events that are running.
void FrameMenuView::RefreshActivityTips() {
  ActivityList& activities = User().GetActivityList();
  std::vector<ActivityInfo*> coming;
  activities.GetComingActivityAfterLevels(coming, kActivityNoticeLevels);
  const Bound<Node> column = offers_.node_activity_tips.node();
  column.SetVisible(!coming.empty());
  // Not the count alone: when an event goes and another comes, the gone one's tip would stay under the new one's.
  const bool is_unlisted = std::ranges::any_of(column->children(), [&coming](const auto& tip) {
    // A tip's tag is the id of its event, set in AddActivityTips, so tips can be matched to events
    // without a list of their own.
    return std::ranges::find(coming, tip->tag(), &ActivityInfo::id) == coming.end();
  });
  // With tips for events 3 and 4 and events 4 and 5 coming, both counts are 2, but 3 is unlisted,
  // so the column is emptied. With a tip for 3 and events 3 and 4 coming, nothing is unlisted, but
  // 1 differs from 2 and it is emptied too. If neither holds, the tips are kept and only placed
  // again.
  if (is_unlisted || column->child_count() != std::ssize(coming)) column->RemoveAllChildren();
  // Counting starts at the number of running events: with two of them the first tip gets place 2,
  // and so y 80 + 2 * GetUIDistance().
  for (int place = activities.GetRunningActivityNum(); ActivityInfo * activity : coming) {
    AddActivityTips(activity)->set_position(kFirstActivityPlace +
                                            Vec2{0, static_cast<float>(place++) * ActivityInfo::GetUIDistance()});
  }
}

// Returns the tip already standing for this event, or makes one, so repeated refreshes add no
// duplicates. The position is left to the caller. The touch handler keeps the bare pointer, so the
// event must live as long as its tip.
Widget* FrameMenuView::AddActivityTips(ActivityInfo* activity) {
  const Bound<Node> column = offers_.node_activity_tips.node();
  if (auto* tip = dynamic_cast<Widget*>(column->GetChildByTag(activity->id()))) return tip;
  ImageView* tip = ImageView::Create();
  tip->set_name("Image_activity_tip");
  RefreshImageRes(tip, activity->GetIconRes());
  column->AddChild(tip, 0, activity->id());
  AddTouchListener(tip, [this, activity] { PressActivityTip(activity); });
  return tip;
}

// A big party may answer the tap with its own welcome menu, which gets the refresh of the tips as
// its callback. Otherwise the player is told which level opens the event, and agreeing leads to
// PlayTowards. An event without such a level shows nothing.
void FrameMenuView::PressActivityTip(ActivityInfo* activity) {
  const Callback refresh = Guard([this] { RefreshActivityTips(); });
  if (activity->IsBigParty() && RuntimeInfo::SharedActivityManager().CheckPartyWelcomeMenu({}, refresh)) return;
  const LevelInfo* level = activity->GetLevelLimitInfo();
  if (!level) return;
  Tell(
      EStringId::kActivityComingTips, level->GetLevelTitle(), activity->GetActivityName(), "#1", "#2",
      [activity] { PlayTowards(activity); }, nullptr, true, true, true, true, EStringId::kNone);
}
