/*
 * Puts requests for adverts to a controller over a host that only notes the calls, then feeds it
 * the answers that the platform would send, each followed by one frame. Gates open with the time
 * passed to Tick, and an advert that opens shuts them again. The callback given with a request
 * hears every answer to it, not just the first.
 */
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/EPopAdType.h"
#include "Tests/Classes/Shared/Tools/Platform/BridgeTest.h"

using namespace testing;
using enum EAdResultCode;

namespace {

class AdsControllerTest : public BridgeTest {
 protected:
  static void Answer(const char* callback, EAdResultCode result) {
    engine::Java::CallNative(java_class::kAds, callback, 0, static_cast<int>(result));
    NextFrame();
  }

  // A controller apart from the shared one and new for each test, so no time has yet passed at its
  // gates.
  engine::RefPtr<AdsController> ads_ = engine::MakeRef<AdsController>();
};

TEST_F(AdsControllerTest, APopGateOpensAfterItsTimeAndShutsWhenTheAdvertOpens) {
  ads_->Tick(299);
  EXPECT_FALSE(ads_->IsPopAdEnable(EPopAdType::kAfterLevel, false));
  EXPECT_TRUE(ads_->IsPopAdEnable(EPopAdType::kAfterLevel, true));
  TakeCalls();
  // The two kinds take turns: with the gate shut at 299 only the second is shown, and with it open
  // at 349 only the first.
  ads_->ShowPopAd(EPopAdType::kAfterLevel, false, {});
  ads_->ShowPopAd(EPopAdType::kAfterLevelSecond, false, {});
  EXPECT_THAT(TakeCalls(), ElementsAre("showPopAD 4"));

  ads_->Tick(50);
  ads_->ShowPopAd(EPopAdType::kAfterLevel, false, {});
  ads_->ShowPopAd(EPopAdType::kAfterLevelSecond, false, {});
  EXPECT_THAT(TakeCalls(), ElementsAre("showPopAD 3"));
  Answer("handlePopAdCallback", kOpened);
  EXPECT_TRUE(ads_->IsAdsNow());
  Answer("handlePopAdCallback", kClosed);
  EXPECT_FALSE(ads_->IsAdsNow());
  // The first advert needs 300 of time, but after one has opened 200 is enough.
  ads_->Tick(199);
  EXPECT_FALSE(ads_->pop_ad().Check());
  ads_->Tick(1);
  EXPECT_TRUE(ads_->pop_ad().Check());
}

TEST_F(AdsControllerTest, AVideoIsOnScreenFromOpenedToItsOutcome) {
  ads_->ShowVideoAd({}, false);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  for (const EAdResultCode end : {kClosed, kRewarded, kUnavailable}) {
    std::vector<EAdResultCode> heard;
    // The flag gets past the gate, which no tick has opened.
    ads_->ShowVideoAd([&](EAdPlatformType, EAdResultCode result) { heard.push_back(result); }, true);
    Answer("handleVideoAdCallback", kOpened);
    Answer("handleVideoAdCallback", kClicked);
    EXPECT_TRUE(ads_->IsAdsNow());
    Answer("handleVideoAdCallback", end);
    EXPECT_FALSE(ads_->IsAdsNow());
    EXPECT_THAT(heard, ElementsAre(kOpened, kClicked, end));
  }
}

TEST_F(AdsControllerTest, AGiftAdvertRestartsAllThreeGates) {
  ads_->Tick(300);
  ASSERT_TRUE(ads_->IsGiftAdEnable() && ads_->IsVideoAdEnable(false) && ads_->pop_ad().Check());
  ads_->ShowGiftAd({});
  EXPECT_FALSE(ads_->gift_ad().Check());
  // The request alone shuts the gift gate, while the video gate stays open until the advert does.
  EXPECT_TRUE(ads_->video_ad().Check());
  Answer("handleGiftAdCallback", kOpened);
  EXPECT_FALSE(ads_->video_ad().Check() || ads_->pop_ad().Check());
}

// A request holds its controller: an answer that comes after the purge still updates that controller and reaches the
// caller, while the next controller starts afresh.
TEST_F(AdsControllerTest, AnAnswerAfterThePurgeStillReachesItsCaller) {
  std::vector<EAdResultCode> heard;
  const AdCallback hear = [&](EAdPlatformType, EAdResultCode result) { heard.push_back(result); };
  AdsController& shared = AdsController::SharedAdsController();
  // The pop and video requests below pass true to get by their gates; the gift request takes no
  // such flag, so its gate is opened by time.
  shared.Tick(300);
  ASSERT_TRUE(shared.gift_ad().Check());
  shared.ShowPopAd(EPopAdType::kAfterLevel, true, hear);
  shared.ShowVideoAd(hear, true);
  shared.ShowGiftAd(hear);
  EXPECT_THAT(TakeCalls(), SizeIs(3));
  AdsController::PurgeAdsController();
  for (const char* callback : {"handlePopAdCallback", "handleVideoAdCallback", "handleGiftAdCallback"})
    Answer(callback, kOpened);
  EXPECT_THAT(heard, ElementsAre(kOpened, kOpened, kOpened));
  EXPECT_FALSE(AdsController::SharedAdsController().IsAdsNow()) << "the next controller starts afresh";
  AdsController::PurgeAdsController();
}

TEST_F(AdsControllerTest, BannersShowOnlyWhileAdvertsAreAllowed) {
  ads_->OpenAllAd();
  ads_->ShowBannerAd();
  ads_->CloseAllAd();
  ads_->ShowBannerAd();
  // The second request for a banner adds no call, since adverts are closed by then; both hides
  // come from the closing.
  EXPECT_THAT(TakeCalls(), ElementsAre("showBannerAD", "hideBannerAD", "hideNativeAd"));
}

}  // namespace
