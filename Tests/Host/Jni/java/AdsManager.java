package org.brazelo.app;

final class AdsManager {
  static boolean hasMore() { Probe.note("hasMore"); return true; }
  static void more() { Probe.note("more"); }
  static void exitAD() { Probe.note("exitAD"); }
  static boolean hasGift() { Probe.note("hasGift"); return true; }
  static void showGift() { Probe.note("showGift"); }
  static boolean CanShowPop(int a) { Probe.note("CanShowPop", a); return true; }
  static void showPopAD(int a) { Probe.note("showPopAD", a); }
  static boolean canPlayVideo() { Probe.note("canPlayVideo"); return true; }
  static void playVideoAD() { Probe.note("playVideoAD"); }
  static void showBannerAD() { Probe.note("showBannerAD"); }
  static void hideBannerAD() { Probe.note("hideBannerAD"); }
  static boolean hasIconAD() { Probe.note("hasIconAD"); return true; }
  static void showIconAD(int a, int b, int c, int d) { Probe.note("showIconAD", a, b, c, d); }
  static void hideIconAD() { Probe.note("hideIconAD"); }
  static void iconAdClick() { Probe.note("iconAdClick"); }
  static boolean isNativeWithBanner() { Probe.note("isNativeWithBanner"); return true; }
  static boolean isNativeWithPop() { Probe.note("isNativeWithPop"); return true; }
  static void showNativeAd(int a, int b, int c, int d) { Probe.note("showNativeAd", a, b, c, d); }
  static void hideNativeAd() { Probe.note("hideNativeAd"); }
  static void setOfferName(String a) { Probe.note("setOfferName", a); }
  static void setOfferCurrency(float a) { Probe.note("setOfferCurrency", a); }
  static boolean hasOffer() { Probe.note("hasOffer"); return true; }
  static void showOffer() { Probe.note("showOffer"); }
  static void checkOfferReward() { Probe.note("checkOfferReward"); }

  static native void gameExitComplete();
  static native void handleGiftAdCallback(int network, int result);
  static native void handlePopAdCallback(int network, int result);
  static native void handleVideoAdCallback(int network, int result);
  static native void handleOfferComplete(int value);
}
