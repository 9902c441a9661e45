/*
 * Wraps the wallet, the views and the rewarded videos in short calls that the economy flows can
 * chain. Views are looked up afresh on each call and tested for null, and no pointer to one is
 * kept. A missing view does not break the chain: ShowSorry, CelebrateUnlock and CheckGems still
 * run the callback they were given. OfferVideo checks that a video can be had and leaves the
 * locking and the single answer to PlayVideo.
 */
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"

#include <memory>

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace economy {

GameScreen* Screen() { return ScreenManager::SharedSceneManager().current_scene(); }

void After(float seconds, Then step) { ViewLogic::DelayTimeFunc(seconds, step); }

// A null economy costs nothing, so a caller that must tell "free" from "no price" has to test the
// pointer itself.
int GemPrice(const EconomyInfo* economy) { return economy ? economy->GetConsume(EWealthType::kGem) : 0; }

int CoinPrice(const EconomyInfo* economy) { return economy ? economy->GetConsume(EWealthType::kCoin) : 0; }

bool PayGems(int price) { return Wallet().EconomyForceConsume({.gems = price}); }

// Only compares and spends nothing; PayGems does that. With 30 gems against a price of 50, the
// shop is opened with 50, the whole price, not the missing 20.
bool CheckGems(int price, Then cancelled) {
  if (Wallet().user_economy().gems >= price) return true;
  ShowTip(EStringId::kNotEnoughGems);
  if (RecommendShopView* offer = Views().GetRecommendShopView()) offer->EnterGameShop(price);
  Call(cancelled);
  return false;
}

void OpenGemShop(bool by_player) {
  ShopView* shop = Views().GetShopView();
  if (Verify(shop)) shop->EnterShop(EShopMenuType::kGem, by_player);
}

void ShowTip(EStringId text) {
  if (TutorView* overlay = Views().GetTutorView()) overlay->RefreshFunctionTips(text);
}

void ShowSorry(EStringId text, Then closed) {
  MsgBoxView* box = Views().GetMsgBoxView();
  // Without a box nobody could close it, so `closed` runs now and the caller's flow goes on.
  if (!Verify(box)) return Call(closed);
  box->EnterMsgWithOk(text, closed, closed, true, false, true, true, EStringId::kNone);
}

void CelebrateUnlock(Vec2 position, Then done) {
  RecommendShopView* effect = Views().GetRecommendShopView();
  // The zero test stands first, so a caller that wants no burst does not trip Verify over a
  // missing view.
  if (position == Vec2{0, 0} || !Verify(effect)) return Call(done);
  effect->EnterUnlockComplete(position, done, true);
}

void RefreshHudGems() {
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->RefreshGem();
}

void RefreshHudEnergy() {
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->RefreshPlayerEnergy();
}

void HoldHudEnergyTimer() {
  const FrameMenuView* hud = Views().GetMenuFrameView();
  // Stops every action on the label, not the countdown alone, so any other animation run on this
  // text would end as well.
  if (Text* timer = hud ? hud->text_energy_recover() : nullptr) timer->StopAllActions();
}

void FlyProp(const FunctionPropInfo& prop, int count, Node* from, float delay, bool holds_timer) {
  // Only an energy booster holds the countdown: the refresh that sets it going again runs when an energy booster
  // lands, so a countdown held for any other would stand still on the HUD.
  if (holds_timer && prop.IsEnergyProp()) HoldHudEnergyTimer();
  const Callback arrived = prop.IsEnergyProp() ? RefreshHudEnergy : Callback();
  RuntimeInfo::SharedEconomyManager().GetPropRewardTips(prop.function_prop().id(), count, arrived, from, delay);
}

void PlayVideo(EIncentiveAdPosType placement, const VideoOutcomes& outcomes) {
  // Locked before the request: if the answer came within ShowVideoAd, a later lock would follow
  // its own unlock and stay.
  LockScreen();
  // The bridge keeps this for every later answer, and a network may report "closed" after "watched".
  const auto is_settled = std::make_shared<bool>(false);
  User().ShowVideoAd(placement, [outcomes, is_settled](EAdPlatformType /*network*/, EAdResultCode result) {
    using enum EAdResultCode;
    // The result is filtered before the flag is set, so an answer of another kind does not use up
    // the one turn. If kRewarded comes and then kClosed, the first finds false and leaves true,
    // and the second returns here.
    if ((result != kRewarded && result != kClosed && result != kUnavailable) || std::exchange(*is_settled, true))
      return;
    // A reward is granted behind the lock; the lock goes first when there is nothing to grant.
    if (result == kRewarded) {
      Call(outcomes.watched);
      return UnlockScreen();
    }
    UnlockScreen();
    Call(result == kClosed ? outcomes.closed : outcomes.unavailable);
  });
}

void OfferVideo(EIncentiveAdPosType placement, Then watched, Then cancelled) {
  // Used both when no video is on offer and when one turns out to be unavailable. A video that the
  // player closes goes to `cancelled` without a message.
  const auto apologise = [cancelled] { ShowSorry(EStringId::kNoVideo, cancelled); };
  if (!User().IsVideoAdEnable(true)) return apologise();
  PlayVideo(placement, {.watched = watched, .closed = cancelled, .unavailable = apologise});
}

}  // namespace economy
