/*
 * Shows rewards in the reward menu popup and grants them as the player collects the cells. Most
 * entry points describe their reward in a PopupReward and pass it to Show, which lets GrantCell
 * pay each cell, then runs `take` to mark the reward as collected, waits, closes the popup and
 * runs `done`. Free gems and the free gift are drawn at random, so they open the popup themselves
 * with their own grant callbacks. False from an entry point means that no popup was opened and
 * `done` will not run.
 */
#include <optional>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EIncentiveAdPosType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/DaySignTbl.h"
#include "Classes/Implementary/Data/Static/LostOrderTbl.h"
#include "Classes/Implementary/Data/Static/RedeemGiftTbl.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/Screen/Menu/RewardMenuView.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/UI/Widget.h"

using namespace engine;
using namespace economy;
using Cell = ERewardMenuItemType;

namespace {

constexpr float kPopupLinger = 1;
// One free gift in this many holds energy, and one in this many is half the size.
constexpr int kEnergyGiftOdds = 10;
constexpr int kHalfGiftOdds = 3;

// Where a grant is booked. Both values go to the reward together with the doubled flag; a reward
// that offers no doubling leaves the second at kNoSource.
struct Source {
  int plain = kNoSource;
  int doubling = kNoSource;
};

// A reward that the popup shows, and that is granted cell by cell as the player collects it.
struct PopupReward {
  // Counted reference: the popup's callbacks hold copies of this struct, and these keep the reward
  // alive until they are gone.
  RefPtr<RewardInfo> reward;
  // A currency without a source is neither shown nor paid.
  std::optional<Source> coins;
  std::optional<Source> gems;
  // Not optional, unlike the currencies: props are shown and granted in every popup that goes
  // through Show.
  Source props;
  // Marks it taken, once the cells are paid.
  Callback take;
  // Passed on to the view; stays kNone unless the entry point sets it, as the daily sign-in does.
  EIncentiveAdPosType doubling = EIncentiveAdPosType::kNone;
  // Replaces the number of gems shown on the popup; GrantCell still has the reward itself pay
  // them.
  std::optional<int> shown_gems;
};

// Called by the view for a collected cell; the first two arguments are bound in Show. The payment
// comes from the reward and the doubled flag, while `amount` only feeds the tip: 30 doubled flies
// as 60. A coin or gem cell without a source matches no branch and pays nothing.
void GrantCell(EconomyManager& manager, const PopupReward& popup, Cell kind, Widget* cell, int amount, bool doubled) {
  const RewardInfo& reward = *popup.reward;
  const int shown = doubled ? 2 * amount : amount;
  if (kind == Cell::kCoin && popup.coins) {
    reward.GetEconomyCoinReward(doubled, popup.coins->plain, popup.coins->doubling);
    manager.GetTokenRewardTips({.coins = shown}, {}, cell);
  } else if (kind == Cell::kGem && popup.gems) {
    reward.GetEconomyGemReward(doubled, popup.gems->plain, popup.gems->doubling);
    manager.GetTokenRewardTips({.gems = shown}, {}, cell);
  } else if (kind == Cell::kEnergy || kind == Cell::kProp) {
    // The cell's tag carries the prop id, which picks the prop to pay and the one to fly.
    reward.GetPropRewardForId(cell->tag(), doubled, popup.props.plain, popup.props.doubling);
    // Paid already at this point; an id that the list does not know only goes without the flight.
    if (const FunctionPropInfo* prop = User().GetFunctionPropList().function_prop_info_for_id(cell->tag()))
      FlyProp(*prop, shown, cell, 0);
  }
}

void ExitPopup(Then done) {
  // Looked up anew, since the screen may have changed during the wait; without a popup `done` runs
  // at once instead of being lost.
  RewardMenuView* view = Views().GetRewardMenuView();
  view ? view->ExitRewards(done) : Call(done);
}

void LingerAndExitPopup(bool has_energy, Then done) {
  // Runs after this function has returned, so it holds copies. The energy on the HUD is refreshed
  // only once the popup has gone, and before `done`.
  const auto gone = [has_energy, done] {
    if (has_energy) RefreshHudEnergy();
    Call(done);
  };
  After(kPopupLinger, [gone] { ExitPopup(gone); });
}

// False when there is no reward, or no popup on this screen.
bool Show(EconomyManager& manager, const PopupReward& popup, Then done) {
  RewardMenuView* view = Views().GetRewardMenuView();
  // Nothing has been taken at this point, so the reward stays due and can be offered again later.
  if (!view || !popup.reward) return false;

  const RewardInfo& reward = *popup.reward;
  const auto collected = [popup, done] {
    // Taken as soon as the cells are paid, not once the popup has closed: a game ended while it lingers would
    // otherwise pay a delivery of customer support's again at the next start.
    Call(popup.take);
    LingerAndExitPopup(popup.reward->ExistRewardEnergyProp(), done);
  };
  // A currency without a source is passed as 0, except that shown_gems takes precedence over the
  // gem count. The manager is bound by reference and must outlive the popup, while `popup` is
  // copied.
  view->EnterRewards(popup.coins ? reward.GetRewardCoin() : 0,
                     popup.shown_gems.value_or(popup.gems ? reward.GetRewardGem() : 0),
                     reward.static_reward()->reward_props_ids_const(), reward.static_reward()->reward_props_num_const(),
                     std::bind_front(GrantCell, std::ref(manager), popup), collected, popup.doubling);
  return true;
}

int DrawFreeGems() { return Random::Int(Wallet().GetFreeGemsRewardMin(), Wallet().GetFreeGemsRewardMax()); }

// The amounts were drawn at random and belong to no RewardInfo, so this pays them directly. The
// doubled flag can be ignored because GetFreeGift opens the popup with kNone for the video.
void GrantFreeGiftCell(EconomyManager& manager, Cell kind, Widget* cell, int amount, bool /*doubled*/) {
  if (kind == Cell::kCoin) {
    manager.ProduceEconomy(EWealthType::kCoin, amount, {}, {}, false, cell);
    ReportCoinsEarned(amount, coin_source::kVideo);
  } else if (kind == Cell::kGem) {
    manager.ProduceEconomy(EWealthType::kGem, amount, {}, {}, false, cell);
    ReportGemsEarned(amount, gem_source::kVideo);
  } else if (kind == Cell::kEnergy) {
    const int prop_id = cell->tag();
    // The energy is credited here, when the tip lands. The prop is looked up by id at that moment,
    // so that no pointer has to stay valid during the flight.
    const auto landed = [prop_id, amount] {
      if (FunctionPropInfo* prop = User().GetFunctionPropList().function_prop_info_for_id(prop_id))
        prop->RewardProp(amount);
      RefreshHudEnergy();
    };
    // Held before the flight starts; the refresh in `landed` brings the HUD up to date afterwards.
    HoldHudEnergyTimer();
    manager.GetPropRewardTips(prop_id, amount, landed, cell, 0);
    ReportPropEarned(prop_id, amount, prop_source::kFreeGift);
  }
}

}  // namespace

bool EconomyManager::GetChapterCompleteReward(ChapterInfo* chapter, Then done) {
  if (!chapter) return false;
  // Props only: with no source for coins or gems, such amounts in the chapter's reward would be
  // neither shown nor paid. `held` keeps the chapter alive until the reward is taken.
  return Show(*this,
              {.reward = chapter->GetRewardInfo(),
               .props = {prop_source::kChapter},
               .take = [held = RefPtr(chapter)] { held->GetReward(); }},
              done);
}

bool EconomyManager::GetGoodsActivityProgressReward(ActivityInfo* activity, Then done) {
  if (!activity || !activity->CanGetReward()) return false;
  // The current reward is fixed now, while GetReward waits until the cells are paid, so the popup
  // keeps paying the one it showed.
  const PopupReward popup{.reward = activity->GetCurRewardInfo(),
                          .gems = Source{gem_source::kEvent},
                          .props = {prop_source::kEvent},
                          .take = [held = RefPtr(activity)] { held->GetReward(); }};
  return Show(*this, popup, done);
}

bool EconomyManager::GetRankActivityRankingReward(ActivityInfo* activity, Then done) {
  // The type of the activity is tested before its rank reward is asked for; a failed test leaves
  // `done` uncalled.
  if (!activity || !activity->static_activity().is_rank_activity() || !activity->CanGetRankReward()) return false;
  const PopupReward popup{.reward = activity->GetCurRankReward(),
                          .gems = Source{gem_source::kRank},
                          .props = {prop_source::kRank},
                          .take = [held = RefPtr(activity)] { held->GetRankReward(); }};
  return Show(*this, popup, done);
}

bool EconomyManager::GetDaySubReward(Then done, Node* /*from*/) {
  RewardInfo* gift = User().GetRewardList().reward(RewardList::kSubscriberReward);
  Verify(gift && gift->GetRewardEconomy());
  // Taking the gift saves the day's record.
  const auto take = [] { User().GetVipDaySignInfo().GetDaySubGift(); };
  const PopupReward popup{
      .reward = gift, .gems = Source{gem_source::kSubscriber}, .props = {prop_source::kSubscriber}, .take = take};
  // A null gift ends here with false, as Show turns down an empty reward.
  return Show(*this, popup, done);
}

bool EconomyManager::GetDaySignReward(Then done, Node* /*from*/) {
  const DaySignInfo* day = User().GetDaySignList().GetCurDaySign();
  if (!day) return false;
  Verify(day->GetEconomyInfo());
  // The index is copied while this day is still the current one, because the callback runs after
  // the popup has been collected. It counts from 0, so day 1 is reported as 0.
  const auto take = [index = day->day() - 1] {
    User().GetDaySignList().GetDaySignGift();
    CollectFeature(Feature::kDaySignReward, {{Param::kSignDay, index}});
  };
  // Plain and doubled grants are booked under different sources, and doubling is offered only when
  // the sign-in video check passes.
  const PopupReward popup{
      .reward = day->GetRewardInfo(),
      .coins = Source{coin_source::kSignIn, coin_source::kSignInDoubled},
      .gems = Source{gem_source::kSignIn, gem_source::kSignInDoubled},
      .props = {prop_source::kSignIn, prop_source::kSignInDoubled},
      .take = take,
      .doubling = User().CheckSignInRewardVideo() ? EIncentiveAdPosType::kSignInReward : EIncentiveAdPosType::kNone};
  return Show(*this, popup, done);
}

bool EconomyManager::GetDayworkReward(Then done) {
  if (!User().GetDayWorkList().IsCurDayWorkComplete()) return false;
  const auto take = [] {
    // Reported first, while the finished task is still the current one.
    ReportDayWork(Feature::kDayWorkReward);
    User().GetDayWorkList().CompleteCurDayWork();
  };
  const PopupReward popup{.reward = User().GetDayWorkList().GetCurDayWorkRewardInfo(),
                          .coins = Source{coin_source::kDayWork},
                          .gems = Source{gem_source::kDayWork},
                          .props = {prop_source::kDayWork},
                          .take = take};
  return Show(*this, popup, done);
}

bool EconomyManager::CheckLostOrder(Then done) {
  const LostOrder* order = User().GetPurchaseList().CheckLostOrder();
  // Both the order and its product are needed; an order without a recoverable product counts as
  // nothing to deliver.
  const PurchaseInfo* product = order ? User().GetPurchaseList().CheckRecoverOrderPurchase(order->id()) : nullptr;
  if (!product) return false;
  // Holds ids rather than pointers, since the lists may change before the cells are collected.
  const auto take = [order_id = order->id(), id = product->id()] {
    User().GetPurchaseList().FulfilRecoverOrderPurchase(order_id, id);
  };
  const PopupReward popup{.reward = product->GetRewardInfo(),
                          .gems = Source{gem_source::kLostOrder},
                          .props = {prop_source::kLostOrder},
                          .take = take,
                          .shown_gems = product->GetProductGem()};
  // Checks again after each popup, so several orders are delivered in turn. With two orders, the
  // first popup leads to the second, and the third check finds none and runs `done` once. This
  // relies on `take` having fulfilled the order before the popup closes.
  return Show(*this, popup, [this, done] {
    if (!CheckLostOrder(done)) Call(done);
  });
}

bool EconomyManager::CheckRedeemGift(Then done) {
  const RedeemGift* gift = User().GetRewardList().CheckRedeemGift();
  RewardInfo* reward = gift ? User().GetRewardList().CheckRedeemGiftReward(gift->id()) : nullptr;
  if (!reward) return false;
  // Both ids are copied, so fulfilment does not depend on `gift` or `reward` still being valid.
  const auto take = [gift_id = gift->id(), id = reward->id()] {
    User().GetRewardList().FulfilRedeemGiftReward(gift_id, id);
  };
  const PopupReward popup{.reward = reward,
                          .coins = Source{coin_source::kRedeem},
                          .gems = Source{gem_source::kRedeem},
                          .props = {prop_source::kRedeem},
                          .take = take};
  // Chained like the lost orders: `done` travels from gift to gift and runs when no further popup
  // opens.
  return Show(*this, popup, [this, done] {
    if (!CheckRedeemGift(done)) Call(done);
  });
}

bool EconomyManager::GetFreeGems(Then done, Node* /*from*/) {
  RewardMenuView* view = Views().GetRewardMenuView();
  // Without a popup nothing is drawn, and the 0 leads to the false below.
  const int gems = view ? DrawFreeGems() : 0;
  if (gems < 1) return false;

  // Pays the number drawn above instead of the amount the view passes: 5 gems become 10 when
  // doubled. Closing the popup hangs on the gem payment's callback, as the view gets an empty one
  // for the end of collecting.
  const auto grant = [this, gems, done](Cell kind, Widget* cell, int /*amount*/, bool doubled) {
    if (kind != Cell::kGem) return;
    const int credited = doubled ? 2 * gems : gems;
    ProduceEconomy(
        EWealthType::kGem, credited, [done] { ExitPopup(done); }, {}, false, cell);
    ReportGemsEarned(credited, gem_source::kVideo);
  };
  view->EnterRewards(
      0, gems, grant, {},
      User().CheckFreeGemDoubleVideo() ? EIncentiveAdPosType::kFreeGemDouble : EIncentiveAdPosType::kNone);
  return true;
}

bool EconomyManager::GetFreeGift(Then done) {
  int coins = Random::Int(Wallet().GetFreeCoinsRewardMin(), Wallet().GetFreeCoinsRewardMax());
  int gems = DrawFreeGems();
  RewardMenuView* view = Views().GetRewardMenuView();
  if (!view || (coins < 1 && gems < 1)) return false;

  // Both ends of the range count, so 0 to 9 has ten outcomes and one of them brings energy. The
  // draw for half size is separate and leaves the energy at 1.
  const bool has_energy = Random::Int(0, kEnergyGiftOdds - 1) == 0;
  if (Random::Int(0, kHalfGiftOdds - 1) == 0) {
    // Integer division rounds down, so 25 coins become 12.
    coins /= 2;
    gems /= 2;
  }
  // Prop id 0 stands for a gift without energy. The same has_energy decides whether the HUD energy
  // is refreshed on leaving.
  view->EnterRewards(
      coins, gems, has_energy ? ToInt(EFunctionPropId::kEnergyShort) : 0, 1,
      std::bind_front(GrantFreeGiftCell, std::ref(*this)), [has_energy, done] { LingerAndExitPopup(has_energy, done); },
      EIncentiveAdPosType::kNone);
  return true;
}
