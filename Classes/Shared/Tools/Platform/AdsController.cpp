/*
 * Puts the game's advert requests through cool-down gates before they reach the platform bridge,
 * and follows the bridge's result codes to know when a pop or video advert is on screen. Initial
 * starts the three gates, and Tick has to be called with the elapsed seconds for them to run down.
 * An unforced enable query can open a gate, and a reset starts the next wait: for a pop when it
 * opens, for a video or gift as soon as it has been requested.
 */
#include "Classes/Shared/Tools/Platform/AdsController.h"

#include "Engine/Base/Log.h"

using namespace engine;

namespace {

RefPtr<AdsController> instance;

PlatformInterface& Bridge() { return PlatformInterface::SharedPlatformInterface(); }

}  // namespace

AdsController& AdsController::SharedAdsController() {
  if (!instance) instance = MakeRef<AdsController>();
  return *instance;
}

void AdsController::PurgeAdsController() { instance.reset(); }

void AdsController::Initial(const PlatformInterface::BoolCallback& done, const PlatformInterface::BoolCallback& consent,
                            bool debug) {
  Bridge().InitPlugin(done, consent, debug);
  for (AdParms* gate : {&pop_ad_, &video_ad_, &gift_ad_}) gate->Initial();
}

void AdsController::InitialAdSdk() { Bridge().InitAdSdk(); }

void AdsController::Tick(float seconds) {
  for (AdParms* gate : {&pop_ad_, &video_ad_, &gift_ad_}) gate->Tick(seconds);
}

void AdsController::CloseAllAd() {
  is_allowed_ = false;
  // Hiding does not depend on is_allowed_, so it still works with the flag already cleared.
  HideBannerAd();
  HideNativeAd();
  Log("----c++-----PlatformInterface::CancelAllAd");
}

bool AdsController::HasBannerAd() const { return is_allowed_ && Bridge().HasBannerAD(); }

void AdsController::ShowBannerAd() const {
  if (is_allowed_) Bridge().ShowBannerAD();
}

void AdsController::HideBannerAd() const { Bridge().HideBannerAD(); }

bool AdsController::HasNativeAd() const { return is_allowed_ && Bridge().HasNativeAd(); }

void AdsController::ShowNativeAd(Rect& rect) const {
  if (is_allowed_) Bridge().ShowNativeAd(rect);
}

void AdsController::HideNativeAd() const { Bridge().HideNativeAd(); }

bool AdsController::IsPopAdEnable(EPopAdType type, bool force) {
  return (force || pop_ad_.Check()) && Bridge().CanShowPop(type);
}

void AdsController::ShowPopAd(EPopAdType type, bool force, const AdCallback& done) {
  // The second advert after a level fills in while the gate is shut, and leaves a running cool-down alone.
  const bool is_second = type == EPopAdType::kAfterLevelSecond;
  if (!force && (is_second ? pop_ad_.can_ad_show() : !pop_ad_.Check())) return;

  Bridge().ShowPopAD(type, [self = RefPtr(this), is_second, done](EAdPlatformType network, EAdResultCode result) {
    if (result == EAdResultCode::kOpened) {
      // If the second advert opens 30 seconds into a 200 second wait, the other 170 still count. A
      // pop that never opens leaves the gate as it was.
      if (!is_second || self->pop_ad_.can_ad_show()) self->pop_ad_.Reset();
      self->is_pop_showing_ = true;
    } else if (result == EAdResultCode::kClosed) {
      self->is_pop_showing_ = false;
    }
    Call(done, network, result);
  });
}

bool AdsController::IsVideoAdEnable(bool force) { return (force || video_ad_.Check()) && Bridge().CanPlayVideo(); }

void AdsController::ShowVideoAd(const AdCallback& done, bool force) {
  // Only reads the gate: an unforced IsVideoAdEnable must have found the time run out first, or
  // nothing is shown.
  if (!force && !video_ad_.can_ad_show()) return;

  Bridge().PlayVideoAD([self = RefPtr(this), done](EAdPlatformType network, EAdResultCode result) {
    using enum EAdResultCode;
    if (result == kOpened) self->is_video_showing_ = true;
    if (result == kClosed || result == kRewarded || result == kUnavailable) self->is_video_showing_ = false;
    Call(done, network, result);
  });
  video_ad_.Reset();
}

bool AdsController::IsGiftAdEnable() { return gift_ad_.Check() && Bridge().HasGiftAD(); }

void AdsController::ShowGiftAd(const AdCallback& done) {
  if (!gift_ad_.can_ad_show()) return;

  Bridge().ShowGiftAD([self = RefPtr(this), done](EAdPlatformType network, EAdResultCode result) {
    if (result == EAdResultCode::kOpened) {
      // A gift advert also puts off pops and videos, but only once it has opened.
      self->pop_ad_.Reset();
      self->video_ad_.Reset();
    }
    Call(done, network, result);
  });
  gift_ad_.Reset();
}
