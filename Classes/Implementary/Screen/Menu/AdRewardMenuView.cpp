/*
 * Runs a popup that offers coins or a gift in return for a video. Both kinds of offer build an
 * accept and a decline callback and hand them to EnterOffer, which opens the popup and arms its
 * two controls; ShowOffer then fills in the words and the picture. An accepted offer goes through
 * Accept: controls off, click effect, video, grant, close. A declined one closes the popup and
 * updates the player's record of that offer. A refused popup makes the enter methods answer false
 * before anything is drawn.
 */
#include "Classes/Implementary/Screen/Menu/AdRewardMenuView.h"

#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"

using namespace engine;
using namespace hub;

namespace {

// Where the player may not skip the video at once, the close button comes this long after the offer's.
constexpr float kLateCloseSeconds = 2;
constexpr float kIconDelay = 0.2f;

}  // namespace

void AdRewardMenuView::InitView(Node* root) {
  BindPopup(root, "AdRewardMenuView", "Panel_ad_reward");
  Bind(img_icon_, dialog(), "Image_icon");
  Bind(btn_ok_, dialog(), "Button_ok");
  set_back_control(Bind(img_close_, dialog(), "Image_close"));
}

void AdRewardMenuView::RefreshTexts() { SetText(btn_ok_, "Text_words", EStringId::kGet, true); }

bool AdRewardMenuView::EnterFreeCoinsMenu(Callback onClose) {
  // Both callbacks hold their own copy of `onClose`, since either of them may be the one that ends
  // the popup.
  const auto accept = [this, onClose] {
    Accept(
        EIncentiveAdPosType::kFreeCoin,
        [this](const Callback& close) { return Economy().GetFreeCoins(close, img_icon_); }, onClose);
  };
  const auto decline = [this, onClose] {
    ExitAdRewardMenu(onClose);
    if (User().CheckFreeCoinVideo()) RecordVideoDeclined(EIncentiveAdPosType::kFreeCoin);
    User().HandleFreeCoinVideo();
  };
  if (!EnterOffer(accept, decline)) return false;
  RefresFreeCoinsMenu();
  return true;
}

bool AdRewardMenuView::EnterFreeGiftMenu(Callback onDone, Callback onClose) {
  const auto accept = [this, onDone = std::move(onDone)] {
    Accept(
        EIncentiveAdPosType::kFreeGift, [](const Callback& close) { return Economy().GetFreeGift(close); }, onDone);
    User().GetLevelList().GetAdGiftReward();
  };
  // The controls go off first, so a second touch while the popup closes cannot decline or accept
  // again.
  const auto decline = [this, onClose = std::move(onClose)] {
    DisableControls();
    ExitAdRewardMenu(onClose);
    if (User().CheckFreeGiftVideo()) RecordVideoDeclined(EIncentiveAdPosType::kFreeGift);
    User().GetLevelList().DiscardAdGiftReward();
  };
  if (!EnterOffer(accept, decline)) return false;
  RefresFreeGiftMenu();
  return true;
}

bool AdRewardMenuView::EnterOffer(Callback accept, Callback decline) {
  // Refused whole while an offer is up: re-armed, its controls would answer the second caller only, and the first
  // caller's chain would never go on.
  if (!OpenPopup({.refuse_if_menu_open = true})) return false;
  const float ok_delay = OfferButton(btn_ok_, std::move(accept));
  // The close delay counts from the same moment as the offer's own: if `ok_delay` were 0.5, the
  // close button would come at 2.5 seconds.
  OfferClose(img_close_, std::move(decline),
             User().CanVideoCloseBtnDelay() ? ok_delay + kLateCloseSeconds : ActionCollection::kDefaultDelay);
  Breathe(GetChild(btn_ok_, "Image_icon"));
  Tweens().UIRewardBtnEaseIn(img_icon_, kIconDelay, false);
  return true;
}

void AdRewardMenuView::RefresFreeCoinsMenu() {
  ShowOffer(EStringId::kFreeCoinsTitle, EStringId::kFreeCoinsTips, EResId::kCoinPile);
}

void AdRewardMenuView::RefresFreeGiftMenu() {
  ShowOffer(EStringId::kFreeGiftTitle, EStringId::kFreeGiftTips, EResId::kGiftBox);
}

void AdRewardMenuView::ShowOffer(EStringId title, EStringId tips, EResId picture) {
  SetCaptions(dialog(), {{"Image_title/Text_title", title}, {"Text_tips", tips}});
  RefreshImageResId(img_icon_, picture);
}

void AdRewardMenuView::Accept(EIncentiveAdPosType placement, std::function<bool(const Callback&)> grant,
                              const Callback& then) {
  DisableControls();
  // This one callback ends both outcomes: the grant gets it to run when its own show is over, and
  // WatchVideo gets it as the way out without a reward. Either way `then` is passed on to
  // ExitAdRewardMenu, so the caller's chain goes on.
  const Callback close = Guard([this, then] { ExitAdRewardMenu(then); });
  const Callback rewarded = Guard([grant = std::move(grant), close] {
    // A grant that shows nothing never runs `close`, and the popup would stay with both controls off.
    if (!grant(close)) close();
  });
  ClickEffect(btn_ok_, Guard([placement, rewarded, close] { WatchVideo(placement, rewarded, close); }));
}

void AdRewardMenuView::DisableControls() {
  // A late entrance would enable it again.
  img_close_->StopAllActions();
  img_close_->set_enabled(false);
  btn_ok_->set_enabled(false);
}
