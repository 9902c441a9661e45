#pragma once

#include "Classes/Shared/Tools/Platform/AdParms.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Ref.h"

// Stands between the game and the bridge's adverts: it keeps a cool-down gate for each kind that the game
// shows by itself, and knows whether one is on screen. A request that its gate refuses never answers. A request
// that the bridge took holds the controller until it is answered, so an answer that comes after the purge still
// reaches its caller.
class AdsController : public engine::Ref {
 public:
  static AdsController& SharedAdsController();
  static void PurgeAdsController();

  void Initial(const PlatformInterface::BoolCallback& done, const PlatformInterface::BoolCallback& consent, bool debug);
  void InitialAdSdk();
  void Tick(float seconds);

  // These switch only banners and native adverts; the placements test the no-ads state for the rest.
  void OpenAllAd() { is_allowed_ = true; }
  void CloseAllAd();
  bool IsAdsNow() const { return is_video_showing_ || is_pop_showing_; }

  bool HasBannerAd() const;
  void ShowBannerAd() const;
  void HideBannerAd() const;
  bool HasNativeAd() const;
  void ShowNativeAd(engine::Rect& rect) const;
  void HideNativeAd() const;

  // `force` passes the gate.
  bool IsPopAdEnable(EPopAdType type, bool force);
  void ShowPopAd(EPopAdType type, bool force, const AdCallback& done);
  bool IsVideoAdEnable(bool force);
  void ShowVideoAd(const AdCallback& done, bool force);
  bool IsGiftAdEnable();
  void ShowGiftAd(const AdCallback& done);

  AdParms& pop_ad() { return pop_ad_; }
  AdParms& video_ad() { return video_ad_; }
  AdParms& gift_ad() { return gift_ad_; }

 private:
  bool is_allowed_ = false;
  AdParms pop_ad_;
  AdParms video_ad_;
  AdParms gift_ad_;
  bool is_video_showing_ = false;
  bool is_pop_showing_ = false;
};
