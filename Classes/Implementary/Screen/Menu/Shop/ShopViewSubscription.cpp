// The subscriber's tab: the daily gift and the offers of each length.

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EOnlineParamSubType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ESubPurchaseType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Shared/Tools/Platform/NetTime.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

namespace {

// Ties one subscription length to the button that sells it and to the words for its period.
struct Offer {
  ESubPurchaseType type;
  const char* button;
  EStringId period;
};
// The loops below pair these entries with offer_buttons() by index, so both must keep the same
// order. The week has to stay first: RefreshOfferButtons treats the front button as the one that
// may carry a trial.
constexpr std::array<Offer, 3> kOffers{{
    {ESubPurchaseType::kWeek, "Button_pay_1", EStringId::kOneWeek},
    {ESubPurchaseType::kMonth, "Button_pay_2", EStringId::kOneMonth},
    {ESubPurchaseType::kYear, "Button_pay_3", EStringId::kOneYear},
}};

constexpr Color kBlueOutline{63, 146, 254};
constexpr float kCheerDelay = 0.1f;

// Without a trial the week's button is an ordinary one, with a line for the period and one for the price.
constexpr Size kPlainWeekButtonSize{286, 100};
// The two lines share an edge if their boxes are anchored at the centre: the period then spans 55
// to 85 and the price 21 to 55. Changing one height or place means adjusting the other.
constexpr Vec2 kPeriodPlace{140, 70};
constexpr Size kPeriodSize{198, 30};
constexpr Vec2 kPricePlace{140, 38};
constexpr Size kPriceSize{198, 34};
constexpr float kPlainOutlineWidth = 2;

// The sizes, places and outlines are set after the skin, so these are the values that last.
void MakePlainWeekButton(Button* button) {
  const auto place = [button](std::string_view name, Vec2 position, Size size) {
    const auto text = ViewLogic::GetChild<Text>(button, name);
    text->set_position(position);
    text->set_content_size(size);
    text->SetOutline(kGreenOutline, kPlainOutlineWidth);
  };
  ViewLogic::RefreshBtnMoreObviousSkin(button, "Text_time", "Text_pay");
  button->set_content_size(kPlainWeekButtonSize);
  place("Text_time", kPeriodPlace, kPeriodSize);
  place("Text_pay", kPricePlace, kPriceSize);
}

bool MustCheckClock() {
  const OnlineParamTbl& params = OnlineParamTbl::SharedOnlineParamTbl();
  const EOnlineParamId waiver = EOnlineParamId::kSubscriberRewardWithoutNetTime;
  // The waiver counts only if the parameter exists as a bool and is true; an absent one leaves the
  // check in force.
  if (params.CheckOnlineParam(waiver, EOnlineParamSubType::kBool) && params.GetOnlineParamBool(waiver)) return false;
  return !User().is_debug() && !User().is_all_open() && !User().is_edit();
}

}  // namespace

// A missing entry counts as not due, so the claim button is then grey.
bool ShopView::IsSubscriberGiftDue() {
  const DaySignInfo* today = User().GetVipDaySignInfo().GetVipDaySignInfo();
  return today && today->is_active();
}

void ShopView::BindSubscription() {
  // Keeps the table and the button array the same length, so that kOffers.at() cannot run past its
  // end in the loops over the buttons.
  static_assert(kOffers.size() == kOfferLengths);
  Bind(subscription_, pages_.node(), "Panel_sub_template");
  for (const char* mark : {"Image_gem_right", "Image_energy_right"}) GetChild(subscription_, mark).Hide();
  host_.InitSpineObj(AddHostChef(subscription_), true);
  for (std::size_t index = 0; GameObject & object : offer_buttons()) {
    const Offer& offer = kOffers.at(index++);
    const auto button = GetChild<Button>(subscription_, offer.button);
    // The button's tag carries the product id, by which RefreshOfferButtons finds the product
    // again.
    if (const PurchaseInfo* product = User().GetPurchaseList().GetPurchaseInfoForType(PurchaseSubTypeOf(offer.type)))
      button->set_tag(product->id());
    object.InitObj(button, true);
  }
}

// The first button gets its one-week words here; RefreshOfferButtons later replaces them with the
// trial's words for a new subscriber.
void ShopView::RefreshSubscriptionTexts() {
  SetClubTexts(subscription_, false);
  SetText(subscription_, "Button_get", "Text_get", EStringId::kGet, true);
  for (std::size_t index = 0; const GameObject& button : offer_buttons())
    SetText(button.node(), "Text_time", kOffers.at(index++).period, true);
}

void ShopView::RefreshSubsShop(bool /*refresh*/) {
  ShowPage(EShopMenuType::kSubscription);
  hub::PlayChef(host_, EAniId::kChefIdle, true);
  // The idle animation starts at once, so the chef is already moving when the cheer takes over a
  // tenth of a second later.
  Delay(kCheerDelay, [this] {
    host_.StopSpine();
    host_.PlaySpine(EAniId::kChefCheer, {}, {}, {}, {}, false);
  });
  RefreshOfferButtons();

  // Read once, so that the button and the two marks agree: a gift that is due gives a usable
  // button and no marks, a gift already taken gives a grey button and both marks.
  const bool is_due = IsSubscriberGiftDue();
  const auto get = GetChild<Widget>(subscription_, "Button_get");
  get.Show();
  AddClickListener(get, [this] { ClaimSubscriberGift(); });
  SetUsable(get, "Text_get", is_due, kBlueOutline);
  for (const char* mark : {"Image_gem_right", "Image_energy_right"}) GetChild(subscription_, mark).SetVisible(!is_due);
  ArmClubLinks(subscription_);
}

// The offers are kept up to date but hidden: this build sells no subscription.
void ShopView::RefreshOfferButtons() {
  for (const GameObject& object : offer_buttons()) {
    const Bound<Button> button = object.btn_node();
    // Hidden before the product is looked up, so that a button without a product is hidden too.
    button.Hide();
    const PurchaseInfo* product = User().GetPurchaseList().GetPurchaseInfo(button->tag());
    if (!product) continue;
    // Compared by address: only the front button, the week's, can offer a trial. The others just
    // get their price.
    if (&object != &offer_buttons().front()) {
      SetChildText(button, "Text_pay", product->GetPruchasePriceStr(), true);
    } else if (product->is_new_user_for_sub()) {
      SetText(button, "Text_time", EStringId::kFreeTrial);
      SetChildText(button, "Text_pay", TrialPriceText(), true, true);
    } else {
      SetText(button, "Text_time", EStringId::kOneWeek);
      SetChildText(button, "Text_pay", product->GetPruchasePriceStr());
      MakePlainWeekButton(button);
    }
  }
}

// Grants the gift at once when the clock need not be checked. Otherwise the purchase buttons stay
// locked and the waiting sign stays up until the server's time arrives, and the answer decides.
void ShopView::ClaimSubscriberGift() {
  if (!MustCheckClock()) return GrantSubscriberGift();

  LockPurchaseBtn();
  current_scene_world()->ShowWaiting();
  Common::SharedPlatform().GetServerTime(Guard([this](std::int64_t time) {
    // The lock and the waiting sign are lifted before the answer is looked at, so that a failure
    // gives the page back as well.
    UnlockPurchaseBtn();
    current_scene_world()->HideWaiting();
    // Only the sign of the time matters here: any positive value grants the gift. The two named
    // failures each have their message, and any other value grants nothing and says nothing.
    if (time > 0) return GrantSubscriberGift();
    if (time == NetTime::kClockIsWrong)
      hub::Tell(EStringId::kClockIsWrong, nullptr, nullptr, false, true, true, true, EStringId::kNone);
    if (time == NetTime::kNoAnswer)
      hub::Tell(EStringId::kLoginFailed, nullptr, nullptr, false, true, true, true, EStringId::kNone);
  }));
}

void ShopView::GrantSubscriberGift() {
  const auto taken = [this] {
    // The claim is saved before the page is refreshed, because the refresh asks
    // IsSubscriberGiftDue again and would otherwise offer the same gift once more. Both steps wait
    // for the economy's callback.
    User().GetVipDaySignInfo().SaveDaySubInfo();
    RefreshShop(EShopMenuType::kSubscription, false);
  };
  Economy().GetDaySubReward(Guard(taken), subscription_);
}
