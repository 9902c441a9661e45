/*
 * Decides when an ad may appear, starts it, and turns the ad controller's answers into growth
 * reports. Each listed placement maps to a growth strategy; the Check methods ask whether that
 * strategy allows an ad now, and the Handle methods tell the strategy list that it was used.
 * ShowPopAd and ShowVideoAd wrap the caller's callback, so sound, strategy and reports are dealt
 * with before the caller hears the same answer. The checks are not repeated when an ad is shown,
 * so a caller has to ask first. The player's state is reached through the shared User(), which
 * lets the helpers stay free functions.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EPopAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/AdParms.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/EAdPlatformType.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Platform/EPopAdType.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Callback.h"

namespace {

using Strategy = EGrowthStrategyId;
using PopPlace = EPopAdPosType;
using VideoPlace = EIncentiveAdPosType;

// The values of the growth features' parameters.
constexpr int kVideoKind = 0;
constexpr int kPopKind = 1;
// These three values go out under one feature, kVideoAd, and differ only in the stage parameter: 1
// on kOpened, 2 on kClosed and 3 on kRewarded.
constexpr int kVideoOpened = 1;
constexpr int kVideoClosedEarly = 2;
constexpr int kVideoWatched = 3;
// A click is reported as a failure that has no error.
constexpr int kNoError = 0;

// The strategy that gates each placement; a placement that is not listed has none.
template <typename Place>
struct Gate {
  Place place;
  Strategy strategy;
};

// PopPlace::kNone has no row, so it resolves to Strategy::kNone and MarkShown does nothing for it.
// A new interstitial placement needs a row here before its use can be counted.
constexpr Gate<PopPlace> kPopGates[] = {
    {PopPlace::kSuccess, Strategy::kSuccessPopAd},
    {PopPlace::kFailed, Strategy::kFailedPopAd},
    {PopPlace::kReward, Strategy::kRewardPopAd},
    {PopPlace::kReturn, Strategy::kReturnPopAd},
};

constexpr Gate<VideoPlace> kVideoGates[] = {
    {VideoPlace::kFreeCoin, Strategy::kFreeCoinVideo},
    {VideoPlace::kFreeGem, Strategy::kFreeGemVideo},
    {VideoPlace::kSignInReward, Strategy::kSignInRewardVideo},
    {VideoPlace::kLevelReward, Strategy::kLevelRewardVideo},
    {VideoPlace::kRecoverEnergy, Strategy::kRecoverEnergyVideo},
    {VideoPlace::kDayWorkUpdate, Strategy::kDayWorkUpdateVideo},
    {VideoPlace::kFreeGemDouble, Strategy::kFreeGemDoubleVideo},
    {VideoPlace::kFreeGift, Strategy::kFreeGiftVideo},
};

// The array is taken by reference so that its length N is deduced and std::end works. The search
// compares only the place member and returns the first match, so a second row for the same place
// would never be reached.
template <typename Place, size_t N>
Strategy GateOf(const Gate<Place> (&gates)[N], Place place) {
  const auto* gate = std::ranges::find(gates, place, &Gate<Place>::place);
  return gate == std::end(gates) ? Strategy::kNone : gate->strategy;
}

// The overloads let the templates below pick the right table from the enum type alone. An
// interstitial placement and a video placement with the same number therefore cannot be mixed up.
Strategy StrategyOf(PopPlace place) { return GateOf(kPopGates, place); }
Strategy StrategyOf(VideoPlace place) { return GateOf(kVideoGates, place); }

// Runs when the controller reports kOpened and also through the public Handle methods. A placement
// without a gate is skipped, so Strategy::kNone is never passed to HandleStrategyTag.
template <typename Place>
void MarkShown(Place place) {
  if (StrategyOf(place) != Strategy::kNone) User().GetGrowthStrategyList().HandleStrategyTag(StrategyOf(place));
}

// The conditions shared by both kinds of ad. IsAdsNow is asked last, so the controller is not
// consulted for a player whose own flags already rule ads out.
bool MayShowAds() { return !User().is_no_ad() && !User().is_business() && !Common::SharedAdsController().IsAdsNow(); }

// The strategy is asked before the controller, so a placement that its strategy refuses ends there
// without a query for a video. The result holds only for the moment of the call.
bool CanOffer(VideoPlace place) {
  return MayShowAds() && User().GetGrowthStrategyList().CanHandleStrategyTag(StrategyOf(place), true) &&
         User().IsVideoAdEnable(true);
}

// The no-ads product ends interstitials; the videos, which pay, stay.
bool CanInterrupt(PopPlace place, std::optional<EPopAdType> type) {
  if (User().isNoAds() || !MayShowAds()) return false;
  // Without a type there is nothing to ask the controller about, so the decision falls to the
  // strategy alone; the reward placement works this way.
  if (type && !Common::SharedAdsController().IsPopAdEnable(*type, true)) return false;
  return User().GetGrowthStrategyList().CanHandleStrategyTag(StrategyOf(place), false);
}

// Sent once per kOpened answer. The network is already a report value from
// Platform2FeatureParamValue, and the kind is 0 for a video or 1 for an interstitial.
void ReportShown(int network, int kind) {
  CollectFeature(EGrowthFeatureId::kAdShown, {{EGrowthParamId::kAdNetwork, network}, {EGrowthParamId::kAdKind, kind}});
}

// Shared by both kinds of ad, with the caller naming the feature. The error value 0 is what sets a
// click apart within a feature named for failures, so a real failure must not be reported with 0.
void ReportClicked(EGrowthFeatureId feature, int position, int network) {
  CollectFeature(feature, {{EGrowthParamId::kAdPosition, position},
                           {EGrowthParamId::kAdError, kNoError},
                           {EGrowthParamId::kAdNetwork, network}});
}

// Undoes the PauseAll made when an ad opened. The order matters: ResumeAll acts on everything, so
// the background music is paused again only after it.
void ResumeAudio() {
  GameAudioManager& audio = Common::SharedAudio();
  if (audio.IsMusicOn()) audio.SetMusicOn(true, true, true);
  audio.ResumeAll();
  // During play the background music is held back while the other sounds go on; in other scenes it
  // stays resumed.
  if (ScreenManager::SharedSceneManager().IsCurSceneGamePlay()) audio.PauseBGM();
}

// The position is worked out once, before the switch, because both the close and the click report
// need it. The strategy is marked on kOpened, not on the request, so an ad that never opens does
// not count as used.
void OnPopAnswer(PopPlace place, int network, EAdResultCode result) {
  const int position = UserInfo::PopAdPos2FeatureParamValue(place);
  switch (result) {
    case EAdResultCode::kOpened:
      Common::SharedAudio().PauseAll();
      MarkShown(place);
      ReportShown(network, kPopKind);
      break;
    case EAdResultCode::kClosed:
      ResumeAudio();
      CollectFeature(EGrowthFeatureId::kPopAdClosed, {{EGrowthParamId::kAdPosition, position}});
      break;
    case EAdResultCode::kClicked:
      ReportClicked(EGrowthFeatureId::kPopAdFailed, position, network);
      break;
    // Other results change nothing here, but they still reach the caller, because the wrapper in
    // ShowPopAd passes on each answer after this function returns.
    default:
      break;
  }
}

// The caller resumes the audio after a video.
void OnVideoAnswer(VideoPlace place, int network, EAdResultCode result) {
  const int position = UserInfo::VideoAdPos2FeatureParamValue(place);
  // Captures the position by value, so the three stage reports differ only in the number passed
  // in.
  const auto report_stage = [position](int stage) {
    CollectFeature(EGrowthFeatureId::kVideoAd,
                   {{EGrowthParamId::kVideoPosition, position}, {EGrowthParamId::kVideoStage, stage}});
  };
  switch (result) {
    case EAdResultCode::kOpened:
      // Sound stops before any report is sent. No branch of this function starts it again, so a
      // new caller of ShowVideoAd has to take care of that on its own.
      Common::SharedAudio().PauseAll();
      report_stage(kVideoOpened);
      MarkShown(place);
      ReportShown(network, kVideoKind);
      break;
    case EAdResultCode::kClosed:
      report_stage(kVideoClosedEarly);
      break;
    case EAdResultCode::kRewarded:
      report_stage(kVideoWatched);
      break;
    case EAdResultCode::kClicked:
      ReportClicked(EGrowthFeatureId::kVideoAdFailed, position, network);
      break;
    default:
      break;
  }
}

}  // namespace

// The callback is moved into the lambda because the answer may come after this method has
// returned. The lambda does not hold the UserInfo object; it needs only the position and the
// callback.
void UserInfo::ShowPopAd(PopPlace position, EPopAdType type, bool force, AdCallback callback) {
  RuntimeInfo::SharedRuntimeInfo().set_is_just_close_popAd(true);
  Common::SharedAdsController().ShowPopAd(
      type, force, [position, callback = std::move(callback)](EAdPlatformType network, EAdResultCode result) {
        // Our own handling goes first, so the caller's callback finds the strategy already marked
        // and, after a close, the audio already resumed.
        OnPopAnswer(position, Platform2FeatureParamValue(network), result);
        engine::Call(callback, network, result);
      });
}

// Works like ShowPopAd, with the same order of handling first and callback second. One ad can
// answer several times, for example kOpened and later kRewarded, so the callback has to look at
// the result before it pays anything out.
void UserInfo::ShowVideoAd(VideoPlace position, AdCallback callback) {
  const auto on_answer = [position, callback = std::move(callback)](EAdPlatformType network, EAdResultCode result) {
    OnVideoAnswer(position, Platform2FeatureParamValue(network), result);
    engine::Call(callback, network, result);
  };
  Common::SharedAdsController().ShowVideoAd(on_answer, true);
}

bool UserInfo::IsVideoAdEnable(bool force) const { return Common::SharedAdsController().IsVideoAdEnable(force); }

// Success and failure ask for the same ad type, kAfterLevel, but have separate strategies, so one
// can be refused while the other is allowed.
bool UserInfo::CheckSuccessPopAd() { return CanInterrupt(PopPlace::kSuccess, EPopAdType::kAfterLevel); }
bool UserInfo::CheckFailedPopAd() { return CanInterrupt(PopPlace::kFailed, EPopAdType::kAfterLevel); }
bool UserInfo::CheckRewardPopAd() { return CanInterrupt(PopPlace::kReward, std::nullopt); }
bool UserInfo::CheckReturnPopAd() { return CanInterrupt(PopPlace::kReturn, EPopAdType::kSwitchIn); }
// The Handle methods mark the strategy without showing an ad or sending the ad reports.
void UserInfo::HandleSuccessPopAd() { MarkShown(PopPlace::kSuccess); }
void UserInfo::HandleFailedPopAd() { MarkShown(PopPlace::kFailed); }
void UserInfo::HandleRewardPopAd() { MarkShown(PopPlace::kReward); }
void UserInfo::HandleReturnPopAd() { MarkShown(PopPlace::kReturn); }

// Each video check goes through CanOffer and differs only in its placement, so a rule for videos
// in general belongs there and not in these methods.
bool UserInfo::CheckFreeCoinVideo() { return CanOffer(VideoPlace::kFreeCoin); }
bool UserInfo::CheckFreeGemVideo() { return CanOffer(VideoPlace::kFreeGem); }
bool UserInfo::CheckSignInRewardVideo() { return CanOffer(VideoPlace::kSignInReward); }
bool UserInfo::CheckLevelRewardVideo() { return CanOffer(VideoPlace::kLevelReward); }
bool UserInfo::CheckRecoverEnergyVideo() { return CanOffer(VideoPlace::kRecoverEnergy); }
bool UserInfo::CheckDayWorkUpdateVideo() { return CanOffer(VideoPlace::kDayWorkUpdate); }
bool UserInfo::CheckFreeGemDoubleVideo() { return CanOffer(VideoPlace::kFreeGemDouble); }
bool UserInfo::CheckFreeGiftVideo() { return CanOffer(VideoPlace::kFreeGift); }
void UserInfo::HandleFreeCoinVideo() { MarkShown(VideoPlace::kFreeCoin); }
void UserInfo::HandleFreeGemVideo() { MarkShown(VideoPlace::kFreeGem); }
void UserInfo::HandleSignInRewardVideo() { MarkShown(VideoPlace::kSignInReward); }
void UserInfo::HandleLevelRewardVideo() { MarkShown(VideoPlace::kLevelReward); }
void UserInfo::HandleRecoverEnergyVideo() { MarkShown(VideoPlace::kRecoverEnergy); }
void UserInfo::HandleDayWorkUpdateVideo() { MarkShown(VideoPlace::kDayWorkUpdate); }
void UserInfo::HandleFreeGemDoubleVideo() { MarkShown(VideoPlace::kFreeGemDouble); }
void UserInfo::HandleFreeGiftVideo() { MarkShown(VideoPlace::kFreeGift); }

bool UserInfo::CheckLevelDecrease() {
  return GetGrowthStrategyList().CanHandleStrategyTag(EGrowthStrategyId::kLevelDecrease, true);
}
void UserInfo::HandleLevelDecrease() { GetGrowthStrategyList().HandleStrategyTag(EGrowthStrategyId::kLevelDecrease); }

// Lets the server override the limits on video ads. The two parameters are independent: an empty
// one leaves its limit as it was, and Initial runs after each change so that the gate starts again
// from the new value.
void UserInfo::InitialVideoAdOnlineParam() {
  AdParms& gate = Common::SharedAdsController().video_ad();
  if (const std::string time = Common::SharedPlatform().GetOnlineParam("video_limit_time"); !time.empty()) {
    gate.set_initial_ad_limit_time(static_cast<float>(Utils::toIntFromString(time)));
    gate.Initial();
  }
  if (const std::string count = Common::SharedPlatform().GetOnlineParam("video_limit_num"); !count.empty()) {
    gate.set_initial_ad_limit_num(Utils::toIntFromString(count));
    gate.Initial();
  }
}

int UserInfo::GetVideoCloseBtnDelayLimitGameDay() const {
  return TunedValue(EOnlineParamId::kVideoCloseDelayGameDays, EConstantID::kVideoCloseDelayGameDays);
}

// IndexWithin gives -1 for a position outside kNone to kReturn. That is replaced by the number
// just after kReturn, so unknown placements share one value of their own and never send -1.
int UserInfo::PopAdPos2FeatureParamValue(PopPlace position) {
  const int index = IndexWithin(position, PopPlace::kNone, PopPlace::kReturn);
  return index == -1 ? ToInt(PopPlace::kReturn) + 1 : index;
}

// The range starts at kFreeCoin and ends at kFreeGift. A placement added after kFreeGift needs the
// upper bound moved, or it falls outside the range.
int UserInfo::VideoAdPos2FeatureParamValue(VideoPlace position) {
  return IndexWithin(position, VideoPlace::kFreeCoin, VideoPlace::kFreeGift);
}

// Both ends count, so 0 and 31 are within the range and 32 is not. A network numbered above 31
// needs a higher bound.
int UserInfo::Platform2FeatureParamValue(EAdPlatformType network) {
  constexpr int kLastNetwork = 31;
  return IndexWithin(ToInt(network), 0, kLastNetwork);
}
