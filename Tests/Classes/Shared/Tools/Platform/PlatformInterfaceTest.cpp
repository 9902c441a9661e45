/*
 * Checks both directions of the bridge between the game and the platform's Java code. Outgoing
 * requests are read back as text through TakeCalls(), which also empties the record, and as the
 * class, name and signature they were looked up under. Answers come in through the native methods
 * or the bridge's own handlers. Many are posted, so a test calls NextFrame() before it looks at
 * what a continuation did. The stage is shared, so a test that opens it closes it again. The last
 * tests cover the clock, saving files and the gathering of analytics events.
 */
#include <ranges>
#include <set>
#include <string_view>

#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/EPopAdType.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"
#include "Tests/Classes/Shared/Tools/Platform/BridgeTest.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Support/EveryBridgeCall.h"

using namespace engine;
using namespace java_class;
using namespace testing;

namespace {

using PlatformInterfaceTest = BridgeTest;

TEST_F(PlatformInterfaceTest, MissingMethodsGiveTheirDefaults) {
  // Without a host no Java method is found, so each question below gets the answer that the bridge
  // keeps for that case.
  Java::SetHost(nullptr);
  MakeEveryBridgeCall(bridge());
  // The default depends on the question: these four answer true when Java has no such method, the
  // next four false. Joined by && here and by || below, one wrong default is enough to fail its
  // line.
  EXPECT_TRUE(bridge().HasMore() && bridge().HasGiftAD() && bridge().HasOffer() &&
              bridge().CanShowPop(EPopAdType::kMain));
  EXPECT_FALSE(bridge().CanPlayVideo() || bridge().HasIconAD() || bridge().FacebookLogout() || bridge().IsDevicePad());
  EXPECT_EQ(bridge().GetAreaCode(), "");
  EXPECT_EQ(bridge().GetRemoteConfigInt("name"), 0);
  // The notice is logged as not found and ends there, so the line with its title must not appear.
  EXPECT_TRUE(log().Saw("------ANDROID----AddDeviceNotify isHaved = false, end"));
  EXPECT_FALSE(log().Saw("AddDeviceNotify title"));
  EXPECT_TRUE(log().Saw("------ANDROID----SetUserStringData key(username)-value(name)"));

  // ShowIconAD takes the rectangle by reference and may refit it. With no method to call, it must
  // hand back the same four numbers.
  Rect rect(100, 50, 200, 100);
  bridge().ShowIconAD(rect);
  EXPECT_EQ(rect, Rect(100, 50, 200, 100));
}

TEST_F(PlatformInterfaceTest, EachCallHasAMethodOfItsOwnAndLogsNoToken) {
  MakeEveryBridgeCall(bridge());
  const std::vector<std::string> calls = TakeCalls();
  // A call is recorded as its method's name and arguments, and the set drops repeats. Two bridge
  // functions that sent the same text, or one that sent nothing, would leave the count short.
  EXPECT_EQ(std::ssize(std::set(calls.begin(), calls.end())), kBridgeMethodCount - 1);
  // These need only be among the calls, in any order. They also fix how arguments are written:
  // parted by blanks, an enum as its number and a bool as a word.
  EXPECT_THAT(calls, IsSupersetOf({"consumeAsync secret-token", "showPopAD 5",
                                   "SetUserStringData group user username name false"}));
  for (const char* line :
       {"----HideDeviceSystemUI isHaved = true", "----ShowGift-----", "----AddDeviceNotify is_wakeup = true",
        "----ShowNativeAdForMiniGame isHaved", "----RemoveDiscardUser isHaved"}) {
    EXPECT_TRUE(log().Saw(line)) << line;
  }
  // The token also comes back from Java. Both answers are posted, so the frame has to run before
  // the log is searched; otherwise only what is logged on arrival would be covered, and not what
  // is logged when the answer is handled.
  Java::CallNative(kPurchase, "purchaseItemComplete", 0, std::string("a"), std::string("secret-token"));
  Java::CallNative(kPurchase, "checkMissingPurchaseComplete", 0, std::string("a"), std::string("secret-token"));
  NextFrame();
  EXPECT_FALSE(log().Saw("secret-token"));
}

// The Java side finds a method only by its class, name and signature, so each must be exactly the one it declares.
TEST_F(PlatformInterfaceTest, EachMethodIsLookedUpUnderTheSignatureThatJavaDeclares) {
  constexpr std::string_view kDeclared = R"(AppActivity.hideDeviceSystemUI ()V
Common.isPhone ()Z
Common.isPad ()Z
Common.isFullScreen ()Z
Common.getArearCode ()Ljava/lang/String;
Common.getOnlineParam (Ljava/lang/String;)Ljava/lang/String;
Common.getSDCardPath (Ljava/lang/String;)Ljava/lang/String;
Common.getCaptureImgPath ()Ljava/lang/String;
Common.flushCameraEnviroment (Ljava/lang/String;)V
Common.RunVibrator (JJJJI)V
Common.IsSupportVibrateAction ()Z
Common.VibrateActionLight ()V
Common.VibrateActionMedium ()V
Common.VibrateActionHeavy ()V
Common.ContactUs (Ljava/lang/String;)V
Common.sendEmail (Ljava/lang/String;)V
Common.sendTxt (Ljava/lang/String;)V
Common.sendFile (Ljava/lang/String;)V
Common.share ()V
Common.shareToFacebook ()V
Common.comment ()V
Common.getPrivacyPolicy ()V
Common.getInstruction ()V
AdsManager.hasMore ()Z
AdsManager.more ()V
AdsManager.exitAD ()V
NotificationManager.checkNotificationEnterGame ()V
NotificationManager.addNoticfy (ILjava/lang/String;Ljava/lang/String;IIIZZ)V
NotificationManager.cancelNoticfy (I)V
AdsManager.hasGift ()Z
AdsManager.showGift ()V
AdsManager.CanShowPop (I)Z
AdsManager.showPopAD (I)V
AdsManager.canPlayVideo ()Z
AdsManager.playVideoAD ()V
AdsManager.showBannerAD ()V
AdsManager.hideBannerAD ()V
AdsManager.hasIconAD ()Z
AdsManager.showIconAD (IIII)V
AdsManager.hideIconAD ()V
AdsManager.iconAdClick ()V
AdsManager.isNativeWithBanner ()Z
AdsManager.isNativeWithPop ()Z
AdsManager.showNativeAd (IIII)V
AdsManager.hideNativeAd ()V
AdsManager.setOfferName (Ljava/lang/String;)V
AdsManager.setOfferCurrency (F)V
AdsManager.hasOffer ()Z
AdsManager.showOffer ()V
AdsManager.checkOfferReward ()V
PurchaseManager.init (Ljava/lang/String;Ljava/lang/String;)V
PurchaseManager.purchaseItem (Ljava/lang/String;)V
PurchaseManager.consumeAsync (Ljava/lang/String;)V
PurchaseManager.checkMissingPurchase ()V
AnalyticsManager.SetDimensions01 (Ljava/lang/String;)V
AnalyticsManager.SetDimensions02 (Ljava/lang/String;)V
AnalyticsManager.SetDimensions03 (Ljava/lang/String;)V
AnalyticsManager.setFBAnalyticActive (Z)V
AnalyticsManager.setUmengAnalyticActive (Z)V
AnalyticsManager.setAdjustAnalyticActive (Z)V
AnalyticsManager.setGAAnalyticActive (Z)V
AnalyticsManager.setAnalysisDebug (Z)V
AnalyticsManager.AnalysisSumEvent (Ljava/lang/String;I)V
AnalyticsManager.AnalysisParmsEvent (Ljava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalysisSumParmsEvent (Ljava/lang/String;Ljava/lang/String;I)V
AnalyticsManager.AnalysisLevelStartEvent (Ljava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalysisLevelSuccessEvent (Ljava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalysisLevelFailedEvent (Ljava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalysisLevelStartEvent (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V
AnalyticsManager.AnalysisLevelSuccessEvent (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V
AnalyticsManager.AnalysisLevelFailedEvent (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V
AnalyticsManager.AnalyticResourceConsume (Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalyticResourceProduct (Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalyticEventForAdjust (Ljava/lang/String;)V
AnalyticsManager.AnalyticParmsEventForGA (Ljava/lang/String;)V
AnalyticsManager.AnalyticSumParmsEventForGA (Ljava/lang/String;I)V
AnalyticsManager.PerformanceAnalyticInit (Ljava/lang/String;)V
AnalyticsManager.PerformanceAnalyticStart (Ljava/lang/String;)V
AnalyticsManager.PerformanceAnalyticStep (Ljava/lang/String;Ljava/lang/String;I)V
AnalyticsManager.PerformanceAnalyticEnd (Ljava/lang/String;)V
AnalyticsManager.SetCrashlyIntValue (Ljava/lang/String;I)V
AnalyticsManager.SetCrashlyStringValue (Ljava/lang/String;Ljava/lang/String;)V
AnalyticsManager.AnalyticUserLevel (I)V
AnalyticsManager.AnalyticCoinProduct (II)V
AnalyticsManager.AnalyticPropReward (Ljava/lang/String;IDI)V
AnalyticsManager.AnalyticPropBuy (Ljava/lang/String;ID)V
AnalyticsManager.AnalyticPropUse (Ljava/lang/String;ID)V
AnalyticsManager.AnalyticBusinessEvent (Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V
LoginManager.isFacebookLoggedin ()Z
LoginManager.FacebookLogin ()V
LoginManager.FacebookLogout ()Z
LoginManager.CheckFirebaseLogin ()Z
LoginManager.FirebaseLogin (Z)V
LoginManager.FirebaseLogout ()Z
LoginManager.VisitorLogin ()V
DatabaseManager.CheckUserGroup (Ljava/lang/String;)V
DatabaseManager.FindValidGroup ()V
DatabaseManager.SetUserGroup (Ljava/lang/String;Ljava/lang/String;)V
DatabaseManager.CheckDatabaseConnect ()V
DatabaseManager.CheckUser (Ljava/lang/String;Ljava/lang/String;)V
DatabaseManager.RemoveUserData (Ljava/lang/String;Ljava/lang/String;Z)V
DatabaseManager.LoadUserData (Ljava/lang/String;Ljava/lang/String;)V
DatabaseManager.HandleLoadUserStringData (Ljava/lang/String;)V
DatabaseManager.HandleLoadUserIntData (Ljava/lang/String;)V
DatabaseManager.CheckLoadUserStringData (Ljava/lang/String;)Z
DatabaseManager.CheckLoadUserIntData (Ljava/lang/String;)Z
DatabaseManager.GetUserData (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;
DatabaseManager.EraseUserData (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V
DatabaseManager.SetUserStringData (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V
DatabaseManager.SetUserIntData (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V
DatabaseManager.SetUserBoolData (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZZ)V
DatabaseManager.PushUserDataStart ()V
DatabaseManager.PushUserDataChild (Ljava/lang/String;I)V
DatabaseManager.PushUserDataChild (Ljava/lang/String;Ljava/lang/String;)V
DatabaseManager.PushUserDataEnd (Ljava/lang/String;Ljava/lang/String;Z)V
DatabaseManager.CheckRankList (Ljava/lang/String;Ljava/lang/String;J)V
DatabaseManager.UploadUserRankScore (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V
DatabaseManager.InitRemoteConfig (Z)V
DatabaseManager.FetchRemoteConfig ()V
DatabaseManager.ExsitRemoteConfig (Ljava/lang/String;)Z
DatabaseManager.GetRemoteConfigString (Ljava/lang/String;)Ljava/lang/String;
DatabaseManager.GetRemoteConfigInt (Ljava/lang/String;)I
DatabaseManager.GetRemoteConfigBool (Ljava/lang/String;)Z)";
  // Methods are looked up as the calls are made, so looked_up() can be compared only after this.
  MakeEveryBridgeCall(bridge());
  std::vector<std::string> missing;
  // What is not found is gathered first, so that one failure names all the missing methods. The
  // check goes one way: a look-up that the list does not hold passes unnoticed.
  for (const auto line : std::views::split(kDeclared, '\n')) {
    if (const std::string method(line.begin(), line.end()); !looked_up().contains(method)) missing.push_back(method);
  }
  EXPECT_THAT(missing, IsEmpty());
}

// Each kind of request is answered twice.
TEST_F(PlatformInterfaceTest, AnswersArePostedOrDirectAndStayOrAreCleared) {
  // The lambdas share this counter and accept any arguments, so they fit continuations of
  // different signatures. They differ in what they return: nothing, a bool or a string.
  int runs = 0;
  const auto count = [&runs](auto&&...) { ++runs; };
  const auto test = [&runs](auto&&...) { return ++runs > 0; };
  const auto path = [&runs](auto&&...) { return std::to_string(++runs); };
  // Posted means that the continuation runs on the next frame, direct that it runs inside the
  // native call. Once means that the first answer uses it up, stays that it hears later answers
  // too. The order matters: the loop below takes everything from kDirectOnce on as direct.
  enum Way { kPostedOnce, kPostedStays, kDirectOnce, kDirectStays };
  // Ties a native method's name to the way it must behave and to the request that stores its
  // continuation.
  struct Kind {
    const char* callback;
    Way way;
    Callback request;
  };
  PlatformInterface& b = bridge();
  // Each request fills the one slot that the named native method answers and leaves the other
  // continuations empty, so CheckPurchaseInfo has two rows and CheckRankList three. The rows with
  // test or path hand a value back to Java and are all direct, since a returned value cannot wait
  // for the next frame.
  const std::vector<Kind> kinds = {
      {"gameExitComplete", kDirectStays, [&] { b.ExitAD(count); }},
      {"handleVideoAdCallback", kPostedStays, [&] { b.PlayVideoAD(count); }},
      {"handlePopAdCallback", kPostedStays, [&] { b.ShowPopAD(EPopAdType::kMain, count); }},
      {"handleGiftAdCallback", kPostedOnce, [&] { b.ShowGiftAD(count); }},
      {"handleOfferComplete", kPostedOnce, [&] { b.CheckOfferReward(count); }},
      {"checkPurchaseItemPrice", kPostedStays, [&] { b.CheckPurchaseInfo({}, {}, count, {}); }},
      {"checkPurchaseCurrencyComplete", kPostedOnce, [&] { b.CheckPurchaseInfo({}, {}, {}, count); }},
      {"purchaseItemComplete", kPostedStays, [&] { b.PurchaseItem("a", count, {}); }},
      {"checkMissingPurchaseComplete", kPostedStays, [&] { b.StartWithPurchasedTransaction(count); }},
      {"notificationEnterGame", kDirectStays, [&] { b.CheckNotifyListener(count); }},
      {"facebookLoginCallback", kPostedOnce, [&] { b.FacebookLogin(count); }},
      {"firebaseLoginCallback", kPostedOnce, [&] { b.FirebaseLogin(count, {}, false); }},
      {"getUsrPhotoPathCallback", kDirectStays, [&] { b.CheckFirebaseLogin({}, path); }},
      {"firebaseVisitorLoginCallback", kPostedOnce, [&] { b.VisitorLogin(count); }},
      {"CheckUserGroupComplete", kPostedOnce, [&] { b.CheckUserGroup("u", count); }},
      {"FindValidGroupComplete", kPostedOnce, [&] { b.FindValidGroup(count); }},
      {"CheckDatabaseConnectComplete", kPostedStays, [&] { b.CheckDatabaseConnect(count); }},
      {"CheckUserComplete", kPostedStays, [&] { b.CheckUser("g", "u", count); }},
      {"RemoveUserDataComplete", kPostedOnce, [&] { b.RemoveDiscardUser("g", "u", count); }},
      {"SetUserDataComplete", kPostedOnce, [&] { b.SetUserIntData("g", "u", "k", 1, count); }},
      {"LoadUserDataComplete", kPostedOnce, [&] { b.LoadUserData("g", "u", count); }},
      {"PushUserDataComplete", kPostedOnce, [&] { b.PushUserDataEnd("g", "u", count); }},
      {"HandleLoadUserStringDataValueSet", kDirectOnce, [&] { b.HandleLoadUserStringData("k", count); }},
      {"HandleLoadUserIntDataValueSet", kDirectOnce, [&] { b.HandleLoadUserIntData("k", count); }},
      {"HandleLoadUserStringDataValueCheck", kDirectStays, [&] { b.CheckLoadUserStringData("k", test); }},
      {"HandleLoadUserIntDataValueCheck", kDirectStays, [&] { b.CheckLoadUserIntData("k", test); }},
      {"FetchRemoteConfigComplete", kPostedOnce, [&] { b.FetchRemoteConfig(count); }},
      {"RankListGetPerInfo", kDirectStays, [&] { b.CheckRankList("", "", 0, test, {}, {}); }},
      {"RankListGetState", kPostedStays, [&] { b.CheckRankList("", "", 0, {}, count, {}); }},
      {"RankListGetPhotoPath", kDirectStays, [&] { b.CheckRankList("", "", 0, {}, {}, path); }},
  };
  const std::vector<JavaMethod> natives = Java::natives().methods();
  // A native method registered without a row here makes the counts differ, so a new one cannot go
  // untested.
  ASSERT_EQ(natives.size(), kinds.size());

  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.callback);
    const auto native = std::ranges::find(natives, kind.callback, &JavaMethod::name);
    ASSERT_NE(native, natives.end());
    // Cut before the closing parenthesis, so that the return type is not counted as an argument.
    const std::string types = native->signature.substr(0, native->signature.find(')'));
    const std::vector<JavaValue> arguments(std::ranges::count_if(
        types, [](char c) { return std::string_view("ZIJ;").find(c) != std::string_view::npos; }));
    const int expected = kind.way == kPostedStays || kind.way == kDirectStays ? 2 : 1;

    runs = 0;
    kind.request();
    Java::natives().Call(*native, arguments);
    Java::natives().Call(*native, arguments);
    // Before the frame a direct answer has already run its full number of times, and a posted one
    // not at all. After the frame both stand at expected: 1 where the first answer used up the
    // continuation, 2 where it stayed.
    EXPECT_EQ(runs, kind.way >= kDirectOnce ? expected : 0);
    NextFrame();
    EXPECT_EQ(runs, expected);
  }
}

TEST_F(PlatformInterfaceTest, AnAnswerGoesToTheContinuationStoredWhenItIsHandled) {
  std::string heard;
  // The answer 5 is posted while this continuation is stored, but the next request replaces it
  // before the frame runs. It is therefore never heard, and 5 goes to the second one.
  bridge().ShowOffer([&](int) { heard += "first "; });
  bridge().HandleOfferComplete(5);
  bridge().CheckOfferReward([&](int value) {
    heard += fmt::format("second {} ", value);
    // The stored continuation has to be cleared before it is run, not after, or this new one would
    // be wiped. It then receives the answer 6, which was posted before it existed.
    bridge().ShowOffer([&](int) { heard += "asked from inside"; });
  });
  bridge().HandleOfferComplete(6);
  NextFrame();
  EXPECT_EQ(heard, "second 5 asked from inside");

  // An answer still waiting when the bridge is purged must be dropped. The frame after the purge
  // is when it would otherwise run.
  bridge().ShowOffer([&](int) { ADD_FAILURE() << "the bridge was purged"; });
  bridge().HandleOfferComplete(7);
  PlatformInterface::PurgePlatformInterface();
  NextFrame();
}

TEST_F(PlatformInterfaceTest, TheCurrencyEndsThePriceExchangeAndSkusGoAsTheyAre) {
  std::string heard;
  bridge().CheckPurchaseInfo(
      {"a", "b\"\\"}, {}, [&](auto& sku, auto& price) { heard += sku + price + " "; },
      [&](auto& code) { heard += code; });
  // The SKUs travel as a list of objects with a sku key, and the second empty list as []. The
  // characters of each SKU appear between the quotes unchanged.
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(init [{"sku":"a"},{"sku":"b"\"}] [])"));
  bridge().CheckPurchaseInfoCallback("a", "1");
  bridge().CheckPurchaseInfoCallback("b", "2");
  // The answers are handled in the order they were posted. Handling the currency also clears the
  // price continuation, so the price of c, posted after it, reaches nobody.
  bridge().CheckPurchaseCurrencyCallback("EUR");
  bridge().CheckPurchaseInfoCallback("c", "3");
  NextFrame();
  EXPECT_EQ(heard, "a1 b2 EUR");
}

TEST_F(PlatformInterfaceTest, PricesAskedAgainFromTheCurrencysAnswerArrive) {
  std::string heard;
  const auto price = [&](auto& sku, auto& value) { heard += sku + value + " "; };
  // Asks for prices again from inside the currency's answer. The old price continuation must be
  // cleared before this one runs; cleared afterwards, the new request would lose its own and "a1"
  // would be missing.
  bridge().CheckPurchaseInfo({"a"}, {}, price, [&](auto& code) {
    heard += code + " ";
    bridge().CheckPurchaseInfo({"a"}, {}, price, [&](auto& again) { heard += again; });
  });
  bridge().CheckPurchaseCurrencyCallback("EUR");
  bridge().CheckPurchaseInfoCallback("a", "1");
  bridge().CheckPurchaseCurrencyCallback("USD");
  NextFrame();
  EXPECT_EQ(heard, "EUR a1 USD");
}

TEST_F(PlatformInterfaceTest, AnEmptyUserIdReachesNothingAndReplacesNothing) {
  bool answered = false;
  // Leaves a continuation waiting for its answer. TakeCalls() then discards this call, so that the
  // later check sees only what the empty ids cause.
  bridge().SetUserStringData("g", "u", "k", "v", [&](bool) { answered = true; });
  TakeCalls();
  // The empty continuations passed here would replace the waiting one if they were stored before
  // the id is checked.
  bridge().SetUserStringData("g", "", "k", "v", {});
  bridge().SetUserIntData("g", "", "k", 1, {});
  bridge().SetUserBoolData("g", "", "k", true, {});
  bridge().EraseUserData("g", "", "k");
  bridge().SetUserGroup("u", "");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // The answer must still find the first continuation, and it is posted, so it needs the frame.
  bridge().HandleSetUserDataCompleteFunc(true);
  NextFrame();
  EXPECT_TRUE(answered);
}

TEST_F(PlatformInterfaceTest, AnAdvertsRectangleIsFittedAboutItsCentreAndSentInPixels) {
  ASSERT_TRUE(Stage::Shared().Open({.width = 2400, .height = 1440, .backend = EBackend::kNull}));
  // The editor's resolution has to be set before InitResolutionInfo() works from it.
  FitResolution::SharedFitResolution().SetEditorResolution({800, 720});
  FitResolution::SharedFitResolution().InitResolutionInfo();
  Rect rect(100, 50, 200, 100);
  bridge().ShowNativeAd(rect);
  // The size grows by 1.5 about the centre, which stays at (200, 100): 300 wide starts at 200 -
  // 150 = 50, and 150 high at 100 - 75 = 25. Java then gets these numbers doubled, as pixels.
  EXPECT_EQ(rect, Rect(50, 25, 300, 150));
  EXPECT_THAT(TakeCalls(), ElementsAre("showNativeAd 100 50 600 300"));
  Stage::Shared().Close();
}

// Drawn in whole pixels, 1580 x 720 fills 1000 x 456 of this window: a little more up than across.
TEST_F(PlatformInterfaceTest, AnAdvertsRectangleIsScaledAcrossAndUpAsTheViewIsDrawn) {
  ASSERT_TRUE(Stage::Shared().Open({.width = 1000, .height = 601, .backend = EBackend::kNull}));
  Stage::Shared().set_design_size({1580, 720});
  FitResolution::SharedFitResolution().SetEditorResolution({1580, 720});
  // The large y and height bring out the two scales. Across it is 1000 / 1580 = 0.6329, up it is
  // 456 / 720 = 0.6333, so 1000 becomes 633; the scale across would give 632.
  Rect rect(10, 1000, 20, 1000);
  bridge().ShowNativeAd(rect);
  bridge().ShowIconAD(rect);
  EXPECT_EQ(rect, Rect(10, 1000, 20, 1000));
  // Pixels are cut to whole numbers, not rounded: 20 x 0.6329 = 12.66 is sent as 12. ShowIconAD
  // asks hasIconAD before it shows anything, hence the extra call.
  EXPECT_THAT(TakeCalls(), ElementsAre("showNativeAd 6 633 12 633", "hasIconAD", "showIconAD 6 633 12 633"));
  EXPECT_TRUE(log().Saw("----ShowNativeAd--real_rect-- y = 633.333"));
  // The stage outlives the test, so the design size is put back before it closes.
  Stage::Shared().set_design_size({});
  Stage::Shared().Close();
}

TEST_F(PlatformInterfaceTest, TellsTheTimeAndSavesAFileWithoutJava) {
  // Years count from 1900, so 127 is 2027, and the month left at zero is January. The -1 lets
  // mktime work out daylight saving itself.
  std::tm new_year{.tm_sec = 5, .tm_mday = 1, .tm_year = 127, .tm_isdst = -1};
  Clock::Set(std::mktime(&new_year));
  EXPECT_EQ(bridge().GetCurTime(), "20270101000005");

  const ScratchFolder folder;
  const std::string note = (folder.path() / "note").string();
  bridge().SaveFile(note, "a longer text");
  // The second save is shorter, so anything left of the first would show. Its 18 characters
  // include a null after "text", and only what stands before the null is written.
  bridge().SaveFile(note, std::string("text\0after the end", 18));
  EXPECT_EQ(Files::Shared().Read(note), "text");
  // Saving into a folder that does not exist must neither create it nor stop the program.
  bridge().SaveFile((folder.path() / "no folder" / "note").string(), "text");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "no folder"));
}

TEST_F(PlatformInterfaceTest, AnalyticsGatherOneEventAtATime) {
  AnalyticController analytics;
  analytics.AnalyticParamsBegin("win");
  analytics.PushAnalytic("a", "say \"hi\"");
  // A key already in the event keeps its first value, so this 2 is not sent.
  analytics.PushAnalytic("a", "2");
  analytics.PushAnalytic("b", "3");
  analytics.AnalyticParamsSumEnd(9, false);
  // The event ended with its sum on the line before, so there is nothing left to send.
  analytics.AnalyticParamsEnd(false);
  analytics.AnalyticParamsBegin("lost to the sum");
  // A plain sum drops the event being gathered, and the end that follows sends nothing.
  analytics.AnalyticSum("sum", 4);
  analytics.AnalyticParamsEnd(false);
  analytics.AnalyticForAdjust("");
  // The amount is cut toward zero, so -2.9 is sent as -2. The empty Adjust event above makes no
  // call at all.
  analytics.AnalyticCoinProduct(-2.9, 1);
  EXPECT_THAT(TakeCalls(),
              ElementsAre(R"(AnalysisSumParmsEvent win [{"key":"a","value":"say "hi""},{"key":"b","value":"3"}] 9)",
                          "AnalysisSumEvent sum 4", "AnalyticCoinProduct -2 1"));
}

}  // namespace
