#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"

#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

using namespace engine;
using namespace economy;

namespace {

// The currencies that a wealth type names, one package each, in the order in which they fly.
std::vector<WealthPackage> PayoutSteps(const WealthPackage& package, EWealthType type) {
  const WealthPackage coins{.coins = std::max(0, package.coins)};
  const WealthPackage gems{.gems = std::max(0, package.gems)};
  // Crystals are never paid out, so their step always finds nothing and ends the chain as an empty step does: a step
  // that reported a payout and ran no continuation would leave its caller waiting for ever.
  const WealthPackage crystals;
  switch (type) {
    case EWealthType::kCoin:
      return {coins};
    case EWealthType::kGem:
      return {gems};
    case EWealthType::kCrystal:
      return {crystals};
    case EWealthType::kCoinGem:
      return {coins, gems};
    case EWealthType::kCoinCrystal:
      return {coins, crystals};
    case EWealthType::kGemCrystal:
      return {gems, crystals};
    case EWealthType::kAll:
      return {coins, gems, crystals};
    default:
      return {};
  }
}

void FlyInTurn(EconomyManager& manager, std::vector<WealthPackage> steps, Then done, const RefPtr<Node>& from) {
  if (steps.empty()) return Call(done);
  const WealthPackage step = steps.front();
  steps.erase(steps.begin());
  manager.GetTokenRewardTips(
      step, [&manager, steps, done, from] { FlyInTurn(manager, steps, done, from); }, from);
}

}  // namespace

void EconomyManager::RefreshUIEconomy() {
  if (FrameMenuView* hud = Views().GetMenuFrameView()) {
    hud->RefreshCoin();
    hud->RefreshGem();
    hud->RefreshExp();
  }
  if (PiggyMenuView* piggy = Views().GetPiggyMenuView(); piggy && piggy->is_show_btn_piggy()) piggy->RefreshPiggyBtn();
}

bool EconomyManager::IsShopItemUnlock(EShopItemId id) { return !User().GetShopItemList().IsLock(id); }

bool EconomyManager::ProduceEconomy(EWealthType type, int amount, Then done, Then cancelled, bool quiet, Node* from) {
  // Only coins and gems are paid one currency at a time. Any other type pays nothing, crystals or not, and so ends as
  // the empty crystal step does, with cancelled and false: answering a payout with no continuation to follow it would
  // leave the caller waiting for ever, whichever type it named.
  const bool is_single = type == EWealthType::kCoin || type == EWealthType::kGem;
  return ProduceEconomy({amount, amount}, is_single ? type : EWealthType::kCrystal, done, cancelled, quiet, from);
}

bool EconomyManager::ProduceEconomy(const WealthPackage& package, EWealthType type, Then done, Then cancelled,
                                    bool /*quiet*/, Node* from) {
  std::vector<WealthPackage> steps = PayoutSteps(package, type);
  if (steps.empty()) return false;
  std::erase(steps, WealthPackage{});
  if (steps.empty()) {
    Call(cancelled);
    return false;
  }
  // All of it now: the fly-ins end with their screen.
  for (const WealthPackage& step : steps) Wallet().EconomyForceProduce(step);
  FlyInTurn(*this, steps, done, from);
  return true;
}

bool EconomyManager::ProduceEconomy(EGameEconomyId id, Then done, Then cancelled, bool quiet, Node* from) {
  return ProduceEconomy(Wallet().GetEconomyProducePackage(id), EWealthType::kAll, done, cancelled, quiet, from);
}

bool EconomyManager::ProduceShopItem(EShopItemId id, Then done, int count) {
  return ProduceShopItem(User().GetShopItemList().shopitem_info(id), done, count);
}

bool EconomyManager::ProduceShopItem(ShopItemInfo* item, Then done, int count) {
  if (!Verify(item)) return false;
  User().GetShopItemList().Unlock(item->id(), item->static_shop_item()->is_overlap() ? count : 0);
  Call(done);
  return true;
}

void EconomyManager::GetGameRewardProgress(int coins, int gems, int exp, Then done, Node* from, bool for_piggy) {
  float wait = 0;
  if (TutorView* overlay = Views().GetTutorView()) {
    // One payout, however many kinds it holds, comes with one sound: the first kind's to fly.
    const TutorView::OneReward reward;
    if (exp > 0) wait = std::max(wait, overlay->RefreshExpGetAni(exp, {}, from));
    if (coins != 0) wait = std::max(wait, overlay->RefreshCoinGetAni(coins, {}, from));
    if (gems > 0 && for_piggy) wait = std::max(wait, overlay->RefreshGemGetAniForPiggy(gems, {}, from));
    if (gems > 0 && !for_piggy) wait = std::max(wait, overlay->RefreshGemGetAni(gems, {}, from));
  }
  After(wait, [this, done] {
    RefreshUIEconomy();
    Call(done);
  });
}

void EconomyManager::GetTokenRewardTips(const WealthPackage& package, Then done, Node* from) {
  GetGameRewardProgress(package.coins, package.gems, 0, done, from, false);
}

void EconomyManager::GetPropRewardTips(int prop_id, int count, Then done, Node* from, float delay) {
  // A booster that flies at once is a piece of the reward being paid, whose other pieces start with it: its step of
  // its own would otherwise sound the reward's coming again, once for each booster, in the same frame. One that waits
  // comes at a moment of its own and sounds there.
  auto reward = delay > 0 ? nullptr : TutorView::OneReward::Open();
  After(delay, [prop_id, count, done, source = RefPtr<Node>(from), reward = std::move(reward)] {
    const TutorView::OneReward piece(reward);
    TutorView* overlay = Views().GetTutorView();
    // A flight that has nowhere to go takes no time and does not call back.
    if (!overlay || overlay->RefreshPropGetAni(prop_id, count, done, source) <= 0) Call(done);
  });
}
