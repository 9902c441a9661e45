/*
 * Sells a booster for gems or gives it away. A sale compares the price with the wallet, offers
 * gems when they are short, and otherwise takes the booster through BuyProp before it starts the
 * fly-in, refreshes the HUD and reports. The free path adds the same number of units with no price
 * check. On success done is handed to the fly-in, not called here.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemInfo.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace economy;

namespace {

// The numbers go into the purchase report as they are, so renumbering them would change what the
// reports mean.
enum class EBuyPlace : int { kShop = 0, kShopFromChapter = 1, kLevel = 2, kOther = 3 };

bool IsPlaying() { return ScreenManager::SharedSceneManager().IsCurSceneGamePlay(); }

EBuyPlace BuyPlace() {
  // Play is checked first, so a purchase during a level counts as kLevel whatever shop view
  // exists.
  if (IsPlaying()) return EBuyPlace::kLevel;
  const ShopView* shop = Views().GetShopView();
  if (!shop || !shop->is_show_scroll_shop_props()) return EBuyPlace::kOther;
  const GameChapterView* chapter = Views().GetChapterView();
  return chapter && chapter->is_need_show_chapter() ? EBuyPlace::kShopFromChapter : EBuyPlace::kShop;
}

void ReportBuy(const ShopItemInfo& item, bool bought) {
  CollectFeature(Feature::kPropBuy,
                 LastLevelValues()
                     .WithFlag(Param::kPropBuyBranch, bought)
                     .With(Param::kPropId, item.static_shop_item()->obj_id())
                     .With(Param::kPropBuyPlace, static_cast<int>(BuyPlace()))
                     .With(Param::kEnergy, User().GetPlayerInfo().GetCurEnergyAnalytiscData())
                     .WithFlag(Param::kHasProgressActivity, IsAnyActivityInProgress())
                     .With(Param::kVipTier, User().GetPurchaseList().GetVipTypeFeatureParamValueIndex()));
}

// False when this screen has nowhere to buy gems.
bool OfferGems(int price) {
  // During play the offer is given the price to cover. Elsewhere gems can be offered only when
  // there is a shop view.
  if (IsPlaying()) {
    RecommendShopView* offer = Views().GetRecommendShopView();
    if (offer) offer->EnterGameShop(price);
    return offer != nullptr;
  }
  if (!Views().GetShopView()) return false;
  OpenGemShop(true);
  return true;
}

}  // namespace

bool EconomyManager::BuyFunctionProp(FunctionPropInfo* prop, Then done, Then cancelled, Node* from) {
  const ShopItemInfo* item = prop ? prop->GetShopItemInfo() : nullptr;
  // This one check covers both a null prop and a prop without a shop item, so prop can be used
  // freely below.
  if (!Verify(item)) {
    Call(cancelled);
    return false;
  }
  const int price = GemPrice(item->GetEconomyInfo());
  const bool is_short = price > Wallet().user_economy().gems;
  // A price equal to the balance is not short. With 20 gems and a price of 30, an opened offer
  // ends the call here, with no report and no continuation.
  if (is_short && OfferGems(price)) return false;

  const FunctionProp& row = prop->function_prop();
  // A short balance gets this far only when no offer could open, and it skips BuyProp. A refusal
  // by BuyProp ends the same way.
  if (is_short || !prop->BuyProp(row.buy_num())) {
    Call(cancelled);
    ReportBuy(*item, false);
    return false;
  }
  GetPropRewardTips(row.id(), row.buy_num(), done, from, 0);
  RefreshUIEconomy();
  ReportBuy(*item, true);
  ReportPropEarned(row.id(), row.buy_num(), prop_source::kBought);
  ReportGemsSpent(price, IsPlaying() ? prop->GetGemConsumePlayingFeatureParamIndex()
                                     : prop->GetGemConsumeShoppingFeatureParamIndex());
  return true;
}

bool EconomyManager::BuyFunctionProp(int prop_id, Then done, Then cancelled, Node* from) {
  return BuyFunctionProp(User().GetFunctionPropList().function_prop_info_for_id(prop_id), done, cancelled, from);
}

bool EconomyManager::GetFreeFunctionProp(FunctionPropInfo* prop, Then done, Then cancelled, Node* from) {
  // The null check has to come first because AddProp is called on prop. If AddProp refuses,
  // nothing flies in and nothing is reported.
  if (!Verify(prop) || !prop->AddProp(prop->function_prop().buy_num())) {
    Call(cancelled);
    return false;
  }
  const FunctionProp& row = prop->function_prop();
  GetPropRewardTips(row.id(), row.buy_num(), done, from, 0);
  ReportPropEarned(row.id(), row.buy_num(), prop_source::kFree);
  return true;
}
