/*
 * Asks Java to show or hide adverts and brings their results back to the game. A show request with
 * a continuation stores it and calls Java; the result arrives later through Post and runs on the
 * game thread. Gift and offer continuations are used up by one result, while those for pop and
 * video adverts stay stored. Icon and native adverts have no continuation, but take a rectangle
 * that is scaled and then converted to pixels.
 */
#include <algorithm>

#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"

using namespace engine;
using java_class::kAds;

namespace {

// Fits the rectangle to the screen about its centre, and hands it to Java in pixels.
void ShowInRect(JavaCall call, std::string_view name, Rect& rect) {
  const Vec2 scale = FitResolution::SharedFitResolution().GetResolutionScale();
  // The centre is taken before the size changes, since the new origin is worked out from it.
  const Vec2 center = rect.center();
  // One factor for both sides keeps the proportions, and the larger one is used. With scales 1.2
  // and 1.5, a 200 by 100 rectangle centred on (300, 200) becomes 300 by 150 with its origin at
  // (150, 125). The caller's rectangle is overwritten, so passing the same one again scales it
  // again.
  rect.size = rect.size * std::max(scale.x, scale.y);
  rect.origin = center - rect.size.center();

  // Only local copies become pixels; `rect` goes back to the caller in design units.
  const Vec2 pixels = Stage::Shared().view_scales();
  const Vec2 origin = rect.origin * pixels;
  const Size size(rect.size.vec() * pixels);
  for (const auto& [letter, value] :
       {std::pair{'x', origin.x}, {'y', origin.y}, {'w', size.width}, {'h', size.height}}) {
    call.WithDetail(fmt::format("{}--real_rect-- {} = {:g}", name, letter, value));
  }
  // The casts drop the fraction, so 10.9 goes out as 10, while the log details above keep it.
  call.Run(static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(size.width),
           static_cast<int>(size.height));
}

// Serves the two kinds whose continuation stays stored. With nothing stored it returns before
// logging, so such a result leaves no trace here.
void DeliverAdResult(const AdCallback& stored, std::string_view name, EAdPlatformType network, EAdResultCode result) {
  if (!stored) return;
  Log("----c++-----PlatformInterface::{}: result = {}, ", name, static_cast<int>(result));
  Call(stored, network, result);
}

}  // namespace

bool PlatformInterface::HasGiftAD() { return JavaCall(kAds, "hasGift", "HasGift").AskOr(true); }

void PlatformInterface::ShowGiftAD(AdCallback done) {
  on_gift_ad_ = std::move(done);
  JavaCall(kAds, "showGift", "ShowGift").WithOpeningLine().Run();
}

// Decided here without asking Java. Any type not named in these tests, including one added later,
// gives "main".
std::string PlatformInterface::GetPopAdPosStr(EPopAdType type) const {
  if (type == EPopAdType::kAfterLevel || type == EPopAdType::kAfterLevelSecond) return "pause";
  return type == EPopAdType::kSwitchIn ? "switchin" : "main";
}

// The type crosses as its number, so reordering EPopAdType changes what Java understands, here and
// in ShowPopAD.
bool PlatformInterface::CanShowPop(EPopAdType type) {
  return JavaCall(kAds, "CanShowPop").AskOr(true, static_cast<int>(type));
}

// `done` is not cleared by a result, so a second result calls it again. It must bear repeated
// calls, and what it captures lives until the next request or the end of the bridge.
void PlatformInterface::ShowPopAD(EPopAdType type, AdCallback done) {
  on_pop_ad_ = std::move(done);
  JavaCall(kAds, "showPopAD", "ShowPopAD").Run(static_cast<int>(type));
}

bool PlatformInterface::CanPlayVideo() { return JavaCall(kAds, "canPlayVideo", "CanPlayVideo").Ask<bool>(); }

void PlatformInterface::PlayVideoAD(AdCallback done) {
  on_video_ad_ = std::move(done);
  JavaCall(kAds, "playVideoAD").Run();
}

void PlatformInterface::ShowBannerAD() { JavaCall(kAds, "showBannerAD", "ShowBannerAD").Run(); }

void PlatformInterface::HideBannerAD() {
  JavaCall(kAds, "hideBannerAD", "HideBannerAD").WithDetail("HideBannerAD-----").Run();
}

bool PlatformInterface::HasIconAD() { return JavaCall(kAds, "hasIconAD", "HasIconAD").Ask<bool>(); }

// Without an icon advert ready nothing is shown and `rect` stays unscaled, so a caller cannot
// count on its having changed. ShowNativeAd makes no such check and always scales.
void PlatformInterface::ShowIconAD(Rect& rect) {
  if (HasIconAD()) ShowInRect(JavaCall(kAds, "showIconAD", "ShowIconAD"), "ShowIconAD", rect);
}

void PlatformInterface::HideIconAD() { JavaCall(kAds, "hideIconAD", "HideIconAD").Run(); }

void PlatformInterface::ClickIconAd() {
  if (HasIconAD()) JavaCall(kAds, "iconAdClick", "ClickIconAd").Run();
}

bool PlatformInterface::IsNativeWithBanner() {
  return JavaCall(kAds, "isNativeWithBanner", "IsNativeWithBanner").Ask<bool>();
}

bool PlatformInterface::IsNativeWithPop() { return JavaCall(kAds, "isNativeWithPop", "IsNativeWithPop").Ask<bool>(); }

void PlatformInterface::ShowNativeAd(Rect& rect) {
  ShowInRect(JavaCall(kAds, "showNativeAd", "ShowNativeAdForMiniGame"), "ShowNativeAd", rect);
}

void PlatformInterface::HideNativeAd() { JavaCall(kAds, "hideNativeAd", "HideNativeAd").Run(); }

void PlatformInterface::SetOfferName(String name) { JavaCall(kAds, "setOfferName", "SetOfferName").Run(name); }
void PlatformInterface::SetOfferCurrency(float rate) {
  JavaCall(kAds, "setOfferCurrency", "SetOfferCurrency").Run(rate);
}
bool PlatformInterface::HasOffer() { return JavaCall(kAds, "hasOffer", "HasOffer").AskOr(true); }

void PlatformInterface::ShowOffer(IntCallback done) {
  on_offer_ = std::move(done);
  JavaCall(kAds, "showOffer", "ShowOffer").WithOpeningLine().Run();
}

// Shares on_offer_ and the answer HandleOfferComplete with ShowOffer. Starting one while the other
// still waits replaces its continuation, and the next answer goes to the newer one.
void PlatformInterface::CheckOfferReward(IntCallback done) {
  on_offer_ = std::move(done);
  JavaCall(kAds, "checkOfferReward", "CheckOfferReward").WithOpeningLine().Run();
}

void PlatformInterface::HandleGiftCallback(EAdPlatformType network, EAdResultCode result) {
  Post([=, this] {
    // Logged before CallOnce, which empties the slot. A second answer to the same request logs
    // false and calls nothing.
    Log("{}--HandleGiftComplete Have  = {}", JavaCall::kLogTag, on_gift_ad_ != nullptr);
    CallOnce(on_gift_ad_, network, result);
  });
}

void PlatformInterface::HandlePopCallbackFunc(EAdPlatformType network, EAdResultCode result) {
  Post([=, this] { DeliverAdResult(on_pop_ad_, "HandlePopCallbackFunc", network, result); });
}

void PlatformInterface::HandleVideoCallbackFunc(EAdPlatformType network, EAdResultCode result) {
  Post([=, this] { DeliverAdResult(on_video_ad_, "HandleVideoCallbackFunc", network, result); });
}

void PlatformInterface::HandleOfferComplete(int value) {
  Post([=, this] {
    Log("{}--HandleOfferComplete Have  = {}", JavaCall::kLogTag, on_offer_ != nullptr);
    CallOnce(on_offer_, value);
  });
}
