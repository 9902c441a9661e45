/*
 * Keeps the flags and counters behind the rating prompt, the Facebook reward, the removal of ads
 * and the subscription menu. Each has a record in the game storage: a Read method loads it into
 * memory, and the methods that change it write it back themselves. Limits come from TunedValue,
 * which takes an online parameter together with a constant. The Read methods should run before the
 * others, or the defaults in memory would be used and could overwrite what was stored.
 */
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

namespace {

constexpr int kNever = -1;

}  // namespace

void UserInfo::ReadRateInfo() { run_.is_rate = Common::SharedRecord().GetRecord(ERecordId::kRated, false); }
void UserInfo::SaveRateInfo() { Common::SharedRecord().SetRecord(ERecordId::kRated, run_.is_rate); }
void UserInfo::SaveRatePopLevels() {
  Common::SharedRecord().SetRecord(ERecordId::kRatePopLevels, run_.rate_pop_levels);
}

void UserInfo::ReadRatePopLevels() {
  // The default of 0 keeps a missing parameter from looking like the off switch. An online value
  // of -1 wins over the stored countdown, but only in memory, so the record keeps its number.
  const bool is_switched_off =
      OnlineParamTbl::SharedOnlineParamTbl().GetIntOr(EOnlineParamId::kRateFirstLevels, 0) == kNever;
  const int first = TunedValue(EOnlineParamId::kRateFirstLevels, EConstantID::kRateFirstLevels);
  run_.rate_pop_levels = is_switched_off ? kNever : Common::SharedRecord().GetRecord(ERecordId::kRatePopLevels, first);
}

void UserInfo::RateGoto() {
  Common::SharedPlatform().Comment();
  run_.is_rate = true;
  SaveRateInfo();
  run_.rate_pop_levels = TunedValue(EOnlineParamId::kRateGotoLevels, EConstantID::kRateGotoLevels);
  SaveRatePopLevels();
}

// Unlike RateGoto, this leaves is_rate alone and only starts a new countdown with its own length.
void UserInfo::RateClose() {
  run_.rate_pop_levels = TunedValue(EOnlineParamId::kRateCloseLevels, EConstantID::kRateCloseLevels);
  SaveRatePopLevels();
}

void UserInfo::DecreaseRatePopLevels() {
  // Counts down and stops at 0: from 2 it goes to 1, then 0, and stays there. The test also
  // protects -1, which means switched off and must not change.
  if (run_.rate_pop_levels <= 0) return;
  --run_.rate_pop_levels;
  SaveRatePopLevels();
}

void UserInfo::ReadFacebookRewardInfo() {
  run_.is_facebook_reward = Common::SharedRecord().GetRecord(ERecordId::kFacebookReward, false);
}
void UserInfo::SaveFacebookRewardInfo() {
  Common::SharedRecord().SetRecord(ERecordId::kFacebookReward, run_.is_facebook_reward);
}

bool UserInfo::GetFacebookReward() {
  // The exchange sets the flag and tells whether it was set before, so the first call returns true
  // and later ones return false. The caller can pay the reward on true without a check of its own.
  if (std::exchange(run_.is_facebook_reward, true)) return false;
  SaveFacebookRewardInfo();
  return true;
}

bool UserInfo::CheckFacebookBtn() const {
  return IsFacebookRewardOnOffer() &&
         run_.game_days < TunedValue(EOnlineParamId::kFacebookButtonGameDays, EConstantID::kFacebookButtonGameDays);
}

bool UserInfo::CheckFacebookMenu() {
  if (!IsFacebookRewardOnOffer() || run_.is_pop_facebook) return false;
  // The limit itself is already too late: with a limit of 3, the menu can appear on game days
  // below 3 only.
  if (run_.game_days >= TunedValue(EOnlineParamId::kFacebookMenuGameDays, EConstantID::kFacebookMenuGameDays))
    return false;

  constexpr int kWon = 0;
  const int wins_needed = TunedValue(EOnlineParamId::kFacebookMenuFeatureCount, EConstantID::kFacebookMenuFeatureCount);
  const FeatureInfo* results = GetGrowthFeatureList().feature(EGrowthFeatureId::kLevelResult);
  // kNever has to be tested on its own, because any count is at least -1 and the menu would
  // otherwise open at once. With no recorded results the menu stays closed.
  return wins_needed != kNever && results &&
         results->GetFeatureDataParamCount(ValueRange{0, run_.game_days}, {{EGrowthParamId::kLevelResult, kWon}}) >=
             wins_needed;
}

void UserInfo::ReadRemoveAdsInfo() {
  run_.is_remove_ads = Common::SharedRecord().GetRecord(ERecordId::kRemoveAds, false);
  // The controller does not learn of the stored flag by itself here, so the state is applied in
  // both directions after each read.
  if (run_.is_remove_ads) {
    Common::SharedAdsController().CloseAllAd();
  } else {
    Common::SharedAdsController().OpenAllAd();
  }
}

void UserInfo::SaveRemoveAdsInfo() { Common::SharedRecord().SetRecord(ERecordId::kRemoveAds, run_.is_remove_ads); }

void UserInfo::RemoveAds() {
  run_.is_remove_ads = true;
  // Stored before the ads are closed, so the next ReadRemoveAdsInfo closes them again.
  SaveRemoveAdsInfo();
  Common::SharedAdsController().CloseAllAd();
}

void UserInfo::ReadNoAdsInfo() { is_noads_ = Common::SharedRecord().GetRecord(ERecordId::kNoAds, false); }

void UserInfo::SaveNoAdsInfo(bool owned) {
  // Writes only when the value changes, so repeated calls with the same ownership cost no storage
  // access. This flag is separate from is_remove_ads and does not touch the ads controller.
  if (std::exchange(is_noads_, owned) != owned) Common::SharedRecord().SetRecord(ERecordId::kNoAds, owned);
}

void UserInfo::ReadShowDaysAboutSubcribeMenu() {
  showdays_subcribe_menu_view_ = Common::SharedRecord().GetRecord(ERecordId::kSubscriptionShowDays, 0);
}

void UserInfo::AddShowDaysAboutSubcribeMenu() {
  // The record stops at the limit while the number in memory goes on. With a limit of 3, the third
  // day is stored, the fourth gives 4 in memory only, and the next read starts from 3 again.
  if (++showdays_subcribe_menu_view_ > GetNewSubcriptionUserShowDay()) return;
  Common::SharedRecord().SetRecord(ERecordId::kSubscriptionShowDays, showdays_subcribe_menu_view_, /*cache=*/false);
}
