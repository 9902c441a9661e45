/*
 * Moves a strip of sign-in cards between this view and the shop's gift list, and pays out today's
 * gift. EnterDaysSign checks that a gift is due, has AddDaysSign hand the strip over if the shop
 * lacks it, and opens the shop on its gift tab. Pressing today's button runs Collect: fireworks
 * first, then the reward, and at last RemoveDaysSign, which brings the strip home. InitView has to
 * run before the rest, because they all work on the strip, cards and fireworks it binds.
 */
#include "Classes/Implementary/Screen/Menu/Shop/DaySignMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EAudioId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/EMovementEvent.h"

using namespace engine;
using namespace shop;

namespace {

constexpr float kTodayScale = 1.15f;
constexpr int kTodayZOrder = 100;
constexpr int kDayZOrder = 1;

void RefreshShopButton() {
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->RefreshShopGift();
}

}  // namespace

void DaySignMenuView::InitView(Node* root) {
  VerifyRoot(root, "DaySignMenuView");
  held_strip_ = Bind(strip_, root, "Panel_day_sign").get();
  fireworks_.InitAniEventObj(GetChild<Armature>(root, "ani_fireworks"), true);
  // The layout counts days from 1 and the array from 0: day 1 goes to cards_[0], day 7 to
  // cards_[6].
  for (int day = 1; auto& card : cards_) card = GetNumberedChild<Widget>(strip_, "Image_bg/Node_days/Image_day", day++);
}

void DaySignMenuView::RefreshData() { hide_day_sign(); }

void DaySignMenuView::RefreshTexts() {
  for (const auto& card : cards_) SetText(card, "Button_get", "Text_words", EStringId::kGet, true);
}

// The strip is shown only inside the shop's gift list, and the map adds the strip's view before the shop's. Without
// a shop on the screen there is no list to lend the strip to: this answers false, and AddDaysSign does nothing,
// rather than reach through the missing shop.
bool DaySignMenuView::EnterDaysSign(const Callback& on_closed) {
  if (!User().GetDaySignList().CheckDaySignPop()) return false;
  ShopView* shop_view = Views().GetShopView();
  if (!shop_view) return false;
  if (!shop_view->IsDaySignReady()) AddDaysSign();
  shop_view->EnterShop(EShopMenuType::kGift, false, on_closed);
  // Reached only past both early returns, so a call made while there is no shop leaves the due
  // gift unhandled.
  User().GetDaySignList().HandleDaySignPop();
  return true;
}

void DaySignMenuView::AddDaysSign() {
  ShopView* shop_view = Views().GetShopView();
  if (!shop_view || !held_strip_) return;
  show_day_sign();
  // While the strip has no parent between these two calls, held_strip_ keeps it alive.
  strip_->RemoveFromParent();
  shop_view->AddDaySign(strip_);
  RefreshDaysSign();
  RefreshShopButton();
}

// The shop lets go of the strip before the root takes it, since a node has one parent at a time.
// `done` runs last, even with no shop on the screen.
void DaySignMenuView::RemoveDaysSign(const Callback& done) {
  if (ShopView* shop_view = Views().GetShopView()) shop_view->RemoveDaySign();
  if (Node* root = editor_root(); root && held_strip_) root->AddChild(held_strip_);
  hide_day_sign();
  RefreshShopButton();
  Call(done);
}

void DaySignMenuView::RefreshDaysSign() {
  hide_ani_day_sign_firewords();
  const int today = User().GetDaySignList().GetCurActiveDaySign();
  // An active day outside 0 to 6 matches no card, so none is enlarged and none shows its button.
  for (int index = 0; index < kDays; ++index) RefreshCard(index, index == today);
}

void DaySignMenuView::RefreshCard(int index, bool is_today) {
  const DaySignInfo* day = User().GetDaySignList().day_sign_info(static_cast<EDaySignType>(index));
  const auto card = cards_.at(index);
  if (!Verify(day)) return;

  SetChildText(card, "Text_name", day->GetName());
  GetChild(card, "Text_name").SetVisible(!is_today);
  for (const char* name : {"Image_get_icon", "Image_pre"}) GetChild(card, name).SetVisible(day->is_get_gift());
  for (const char* name : {"Image_light", "Image_cur", "Button_get"}) GetChild(card, name).SetVisible(is_today);
  // The enlarged card can reach over its neighbours, so it is also raised above them.
  card->set_z_order(is_today ? kTodayZOrder : kDayZOrder);
  card->set_scale(is_today ? kTodayScale : 1);
  if (is_today) hub::Rock(GetChild(card, "Image_icon"));
  Arm(GetChild<Widget>(card, "Button_get"), [this, card] { Collect(card); });
}

void DaySignMenuView::Collect(Node* card) {
  const auto icon = GetChild(card, "Image_icon");
  // Stops a second tap from starting the reward again while the fireworks play.
  GetChild<Widget>(card, "Button_get")->set_enabled(false);
  icon.Show();
  show_ani_day_sign_firewords();
  fireworks_.PlayMovementEventAni(EAniId::kFireworks, [this, icon](EMovementEvent event) {
    if (event != EMovementEvent::kComplete) return;
    hide_ani_day_sign_firewords();
    // The reward waits for the animation's end. Nothing waits for the removal itself, as on_closed
    // went to the shop in EnterDaysSign, hence the empty callback.
    Economy().GetDaySignReward(Guard([this] { RemoveDaysSign({}); }), icon);
  });
  hub::PlaySound(EAudioId::kCelebrate);
}
