/*
 * Drives the platform bridge through its methods one after another with fixed sample arguments.
 * Methods that share a signature go through loops over member pointers, and the rest are called
 * singly. Results are dropped and nothing here waits for an answer, so whatever is to be checked
 * must be seen by the host or the caller. A method added to the bridge needs a call here and a
 * higher kBridgeMethodCount, or the two drift apart.
 */
#pragma once

#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

// The Java methods that the bridge knows. MakeEveryBridgeCall reaches all but `purchaseSub`, which needs the catalogue,
// and, unless the host has an icon advert, `showIconAD` and `iconAdClick`.
inline constexpr int kBridgeMethodCount = 125;

inline void MakeEveryBridgeCall(PlatformInterface& bridge) {
  using P = PlatformInterface;
  // The pointers in one braced list must all have the same type, or `auto` cannot be deduced. A
  // method with other parameters, another return type or other constness therefore needs a list or
  // a call of its own.
  for (auto call :
       {&P::HideDeviceSystemUI, &P::VibrateActionLight, &P::VibrateActionMedium, &P::VibrateActionHeavy, &P::Share,
        &P::ShareToFacebook, &P::Comment, &P::GetPrivacyPolicy, &P::GetInstruction, &P::More, &P::ShowBannerAD,
        &P::HideBannerAD, &P::HideIconAD, &P::ClickIconAd, &P::HideNativeAd, &P::PushUserDataStart}) {
    (bridge.*call)();
  }
  for (auto ask : {&P::IsDevicePhone, &P::IsDevicePad, &P::IsFullScreen, &P::IsSupportVibrateAction, &P::HasMore,
                   &P::HasGiftAD, &P::CanPlayVideo, &P::IsNativeWithBanner, &P::IsNativeWithPop, &P::HasOffer,
                   &P::IsFacebookLoggedin, &P::FacebookLogout, &P::FirebaseLogout}) {
    (bridge.*ask)();
  }
  // Overloaded methods cannot join these lists, because a bare `&P::Name` would not say which
  // overload is meant. AnalyticLevelStartEvent, for one, is called directly below.
  for (auto call : {&P::FlushCapturePicture, &P::ContactUs, &P::ShareToEmail, &P::ShareTxt, &P::SetOfferName,
                    &P::SetDimensions01, &P::SetDimensions02, &P::SetDimensions03, &P::AnalyticParmsEventForGA,
                    &P::PerformanceAnalyticInit, &P::PerformanceAnalyticStart, &P::PerformanceAnalyticEnd}) {
    (bridge.*call)("text");
  }
  for (auto call : {&P::SetFBAnalyticActive, &P::SetUmengAnalyticActive, &P::SetAdjustAnalyticActive,
                    &P::SetGAAnalyticActive, &P::SetAnalyticDebug, &P::InitRemoteConfig}) {
    (bridge.*call)(true);
  }
  for (auto ask : {&P::GetOnlineParam, &P::GetSDCardPath, &P::GetRemoteConfigString}) (bridge.*ask)("name");

  bridge.GetAreaCode();
  bridge.GetCaptureImgPath();
  // 5'000'000'000 does not fit in 32 bits: cut down on its way, it would arrive as 705'032'704, so
  // a narrowed argument shows.
  bridge.RunVibrator(1, 2, 3, 5'000'000'000, -1);
  bridge.ShareFile("data/config.json");
  // `{}` makes a default value of whatever type the parameter has, here and in the calls below.
  bridge.ExitAD({});
  bridge.CheckNotifyListener({});
  bridge.AddDeviceNotify(4, "title", "body", 5, ENotifyTimeType::kCountdown, 6, false, true);
  // The same 4 as in the call above, so the removal names what was just added.
  bridge.RemoveDeviceNotify(4);

  engine::Rect rect(100, 50, 200, 100);
  bridge.ShowIconAD(rect);
  bridge.ShowNativeAd(rect);
  bridge.ShowGiftAD({});
  bridge.CanShowPop(EPopAdType::kMain);
  bridge.ShowPopAD(EPopAdType::kSwitchIn, {});
  bridge.PlayVideoAD({});
  // 20.5 has an exact binary form, as has the 0.25 further down, so neither picks up a rounding
  // error that a comparison would have to allow for.
  bridge.SetOfferCurrency(20.5f);
  bridge.ShowOffer({});
  bridge.CheckOfferReward({});

  bridge.CheckPurchaseInfo({"a"}, {"b"}, {}, {});
  bridge.PurchaseItem("a", {}, {});
  bridge.FinishTransactionWithId("secret-token");
  bridge.CheckMissingPurchaseForAndroid({});

  bridge.AnalyticSumEvent("event", 1, false);
  bridge.AnalyticParmsEvent("event", "[]", false);
  bridge.AnalyticSumParmsEvent("event", "[]", 1, false);
  bridge.AnalyticLevelStartEvent("c", "l");
  bridge.AnalyticLevelSuccessEvent("c", "l");
  bridge.AnalyticLevelFailedEvent("c", "l");
  // The argument count picks the overload: these three pass four arguments, the three above pass
  // two.
  bridge.AnalyticLevelStartEvent("m", "c", "l", 1);
  bridge.AnalyticLevelSuccessEvent("m", "c", "l", 1);
  bridge.AnalyticLevelFailedEvent("m", "c", "l", 1);
  bridge.AnalyticResourceConsume("gems", 1, "type", "id");
  bridge.AnalyticResourceProduct("gems", 1, "type", "id");
  bridge.AnalyticForAdjust("secret-token");
  bridge.AnalyticSumParmsEventForGA("text", 1);
  bridge.AnalyticUserLevel(2);
  bridge.AnalyticCoinProduct(3, 4);
  bridge.AnalyticPropReward("prop", 2, 0.25, 3);
  bridge.AnalyticPropBuy("prop", 2, 0.25);
  bridge.AnalyticPropUse("prop", 2, 0.25);
  bridge.AnalyticBusinessEvent("USD", 499, "Gems", "a", "GameShop");
  bridge.PerformanceAnalyticStep("trace", "step", 1);
  bridge.SetCrashlyIntValue("key", 1);
  bridge.SetCrashlyStringValue("key", "value");

  bridge.FacebookLogin({});
  bridge.CheckFirebaseLogin({}, {});
  bridge.FirebaseLogin({}, {}, true);
  bridge.VisitorLogin({});

  bridge.CheckUserGroup("user", {});
  bridge.FindValidGroup({});
  bridge.SetUserGroup("user", "group");
  bridge.CheckDatabaseConnect({});
  bridge.CheckUser("group", "user", {});
  bridge.RemoveDiscardUser("group", "user", {});
  bridge.LoadUserData("group", "user", {});
  bridge.HandleLoadUserStringData("key", {});
  bridge.HandleLoadUserIntData("key", {});
  bridge.CheckLoadUserStringData("key", {});
  bridge.CheckLoadUserIntData("key", {});
  bridge.GetUserData("group", "user", "key");
  bridge.EraseUserData("group", "user", "key");
  bridge.CreateNewUser("group", "user", "name", {});
  bridge.SetUserIntData("group", "user", "key", 1, {});
  bridge.SetUserBoolData("group", "user", "key", true, {});
  // PushUserDataStart ran in the first loop, so the order of start, children and end holds. The
  // two calls differ in the type of the value, a number and then a text.
  bridge.PushUserDataChild("key", 1);
  bridge.PushUserDataChild("key", "text");
  bridge.PushUserDataEnd("group", "user", {});
  bridge.CheckRankList("address", "path", 0, {}, {}, {});
  bridge.UploadUserRankScore("address", "path", "user", "name", "photo", 9);
  bridge.FetchRemoteConfig({});
  bridge.ExsitRemoteConfig("name");
  // If this request reaches ScriptedJava's own handler, std::stoi reads the entry for "name", so
  // that entry must hold a number by then.
  bridge.GetRemoteConfigInt("name");
  bridge.GetRemoteConfigBool("name");
  bridge.GetRemoteConfigFloat("name");
}
