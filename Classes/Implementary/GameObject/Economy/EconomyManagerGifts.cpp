#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace economy;

namespace {

constexpr float kFlightSeconds = 1;
// The game stands still while a share sheet is over it, so this comes due just after the player is back.
constexpr float kShareCheckDelay = 0.5f;
constexpr double kLeastShareSeconds = 6;
constexpr int kPlainShareGems = 2;
constexpr float kOfferCoinsPerUnit = 20;

struct Welcome {
  int reward_id;
  int gems_from;
  int props_from;
  // With a source, coins stand in for a reward that has no gems.
  int coins_from = kNoSource;
};

bool GrantWelcome(EconomyManager& manager, const Welcome& welcome, Then done, Node* from) {
  const RewardInfo* reward = User().GetRewardList().reward(welcome.reward_id);
  if (!reward) return false;

  // Its currency and its boosters, whose tips all start at once, are one welcome that sounds its coming once.
  const TutorView::OneReward pieces;
  if (welcome.coins_from == kNoSource || reward->GetRewardGem() > 0) {
    reward->GetEconomyGemReward(false, welcome.gems_from, kNoSource);
    manager.GetTokenRewardTips({.gems = reward->GetRewardGem()}, {}, from);
  } else if (reward->GetRewardCoin() > 0) {
    reward->GetEconomyCoinReward(false, welcome.coins_from, kNoSource);
    manager.GetTokenRewardTips({.coins = reward->GetRewardCoin()}, {}, from);
  }
  for (int index = 0; index < reward->GetRewardPropsSize(false); ++index) {
    reward->GetPropRewardForIndex(index, false, welcome.props_from, kNoSource);
    // A booster that the row names but the game lacks grants nothing and has no tip: there is no booster to ask
    // whether it is energy, and an icon would fly for a gift that was not given.
    const FunctionPropInfo* prop = reward->GetRewardProp(index, false);
    if (!prop) continue;
    // The energy is shown again once, when the popup's flights are over.
    if (prop->IsEnergyProp()) HoldHudEnergyTimer();
    manager.GetPropRewardTips(prop->function_prop().id(), reward->GetRewardPropNum(index, false), {}, from, 0);
  }
  After(kFlightSeconds, [done] {
    RefreshHudEnergy();
    User().set_is_version_update_now(false);
    Call(done);
  });
  return true;
}

}  // namespace

bool EconomyManager::GetLevelsActivityProgressReward(ActivityInfo* activity, Then done, Node* from) {
  if (!activity) return false;
  if (!activity->CanGetReward()) return true;

  const int gems = activity->GetCurRewardGem();
  const int prop_count = activity->GetCurRewardPropsSize();
  // `done` follows the boosters, or the gems when there are none. For a step with neither, the payout of no gems runs
  // its cancelled step: were that empty, the step would never be taken nor `done` run, and the claim panel, whose Get
  // button is its only way out and is disabled by then, would hold the player for good.
  const Callback after_gems = prop_count > 0 ? Callback() : [done] { After(0, done); };
  // The gems and the first booster set off together and are one step's reward coming, heard once.
  const TutorView::OneReward pieces;
  ProduceEconomy(EWealthType::kGem, gems, after_gems, after_gems, false, from);
  ReportGemsEarned(gems, gem_source::kEvent);

  constexpr float kPropInterval = 0.1f;
  float delay = 0;
  for (int index = 0; index < prop_count; ++index, delay += kPropInterval) {
    FunctionPropInfo* prop = activity->GetCurRewardProp(index);
    if (!prop) continue;
    const int count = activity->GetCurRewardPropNum(index);
    prop->RewardProp(count);
    FlyProp(*prop, count, from, delay);
    ReportPropEarned(prop->function_prop().id(), count, prop_source::kEvent);
  }
  // Taken as soon as it is paid, so that leaving during the flights cannot claim it twice.
  activity->GetReward();
  if (prop_count > 0) After(delay + kFlightSeconds, done);
  return true;
}

bool EconomyManager::GetFreeCoins(Then done, Node* from) {
  const int coins = Random::Int(Wallet().GetFreeCoinsRewardMin(), Wallet().GetFreeCoinsRewardMax());
  if (!ProduceEconomy(EWealthType::kCoin, coins, done, {}, false, from)) return false;
  ReportCoinsEarned(coins, coin_source::kVideo);
  return true;
}

bool EconomyManager::GetVersionReward(Then done, Node* from) {
  return GrantWelcome(*this, {RewardList::kVersionReward, gem_source::kVersion, prop_source::kVersion}, done, from);
}

bool EconomyManager::GetUserThanksReward(Then done, Node* from) {
  return GrantWelcome(
      *this, {RewardList::kThanksReward, gem_source::kThanks, prop_source::kThanks, coin_source::kThanks}, done, from);
}

bool EconomyManager::GetSpacialDayReward(Then done, Node* from) {
  return GrantWelcome(*this, {RewardList::kSpecialDayReward, gem_source::kSpecialDay, prop_source::kSpecialDay}, done,
                      from);
}

void EconomyManager::LinkFBGetReward(Then done, Node* from) {
  Common::SharedPlatform().ShareToFacebook();
  After(kShareCheckDelay, [this, done, source = RefPtr(from), start = Clock::SteadySeconds()] {
    if (Clock::SteadySeconds() - start <= kLeastShareSeconds || !User().GetFacebookReward()) return;
    const WealthPackage paid = Wallet().EconomyProduce(EGameEconomyId::kFacebookReward);
    GetTokenRewardTips(paid, done, source);
    ReportGemsEarned(paid.gems, gem_source::kShare);
  });
}

void EconomyManager::SharedGetReward(Then done) {
  Common::SharedPlatform().Share();
  After(kShareCheckDelay, [done] {
    Wallet().EconomyForceProduce({.gems = kPlainShareGems});
    Call(done);
  });
}

void EconomyManager::CheckOfferReward(Then done) {
  Common::SharedPlatform().CheckOfferReward([done](int amount) {
    if (amount <= 0) Call(done);
  });
}

bool EconomyManager::GetOfferReward(Then done) {
  PlatformInterface& platform = Common::SharedPlatform();
  if (!platform.HasOffer()) return false;
  platform.SetOfferName(GameStringTbl::SharedGameStringTbl().str(EStringId::kOfferCurrency));
  platform.SetOfferCurrency(kOfferCoinsPerUnit);
  platform.ShowOffer([done](int coins) {
    if (coins <= 0) return Call(done);
    Wallet().EconomyForceProduce({.coins = coins});
  });
  return true;
}

bool EconomyManager::GetGiftReward(Then /*done*/) { return Common::SharedAdsController().gift_ad().can_ad_show(); }
