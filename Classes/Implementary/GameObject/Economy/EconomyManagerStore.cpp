#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ParamInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Enums/EPurchaseSubType.h"
#include "Classes/Implementary/Data/Enums/EShopItemUnlockType.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomySteps.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftDoubleMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/GiftMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/PiggyMenuView.h"
#include "Classes/Implementary/Screen/Menu/Shop/RecommendShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/TutorView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/EPurchaseResultCode.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace economy;

namespace {

enum class EOutcome : int { kDelivered = 0, kCancelled = 1, kFailed = 2 };
enum class EPlace : int { kGemTab = 0, kOffer = 1, kOther = 2 };

constexpr float kPropInterval = 0.5f;

EPlace PurchasePlace() {
  if (const ShopView* shop = Views().GetShopView(); shop && shop->is_show_scroll_shop_gems()) return EPlace::kGemTab;
  const RecommendShopView* offer = Views().GetRecommendShopView();
  return offer && offer->is_show_shop() ? EPlace::kOffer : EPlace::kOther;
}

FeatureValues PurchaseValues(const PurchaseInfo& product, EOutcome outcome, EPlace place) {
  const LevelList& levels = User().GetLevelList();
  const PurchaseList& purchases = User().GetPurchaseList();
  const RuntimeInfo& runtime = RuntimeInfo::SharedRuntimeInfo();
  const LevelInfo* level = runtime.IsNoEnterLevel() ? nullptr : runtime.GetEnterLevelInfo();
  const int entered = levels.onece_game_enter_level_count();
  FeatureValues values{{Param::kProductId, product.id()},
                       {Param::kPurchaseOutcome, ToInt(outcome)},
                       {Param::kPurchasePlace, ToInt(place)},
                       {Param::kGradeFailures, level ? level->cur_grade_failed_count() : entered},
                       {Param::kGradeEdgedCount, level ? level->cur_grade_edged_count() : entered},
                       {Param::kRunLevelsEntered, entered},
                       {Param::kPurchaseCount, purchases.GetPurchaseTotalCount()},
                       {Param::kMainPropsLeft, User().GetFunctionPropList().GetMainPropsLeftNum()},
                       {Param::kHour, Utils::getSystemTimeInfo().tm_hour},
                       {Param::kCoinTrack, Wallet().GetCurUserCoinTrack()},
                       {Param::kGemTrack, Wallet().GetCurUserGemTrack()},
                       {Param::kAttribution, User().GetGrowthLabelList().adjust_attribute_id()},
                       {Param::kLevelsFlow, levels.user_levels_flow()},
                       {Param::kVipTier, purchases.GetVipTypeFeatureParamValueIndex()}};
  return values.WithLastLevel().WithFlag(Param::kHasProgressActivity, IsAnyActivityInProgress());
}

// A sale reaches the analytics only when the growth feature asks where it was made.
void ReportPurchase(const PurchaseInfo& product, EOutcome outcome, float price) {
  const EPlace place = PurchasePlace();
  const FeatureValues values = PurchaseValues(product, outcome, place);
  const auto value_of = [&](ParamInfo* param) {
    if (outcome == EOutcome::kDelivered && param->id() == Param::kPurchasePlace) {
      constexpr std::array kPlaceNames = {"GameShop", "LevelShop", "Others"};
      Common::SharedAnalyticController().AnalyticBusinessEvent(
          User().GetPurchaseList().GetCurrenyCode(), product.GetPruchasePriceCents(), "Gems",
          product.static_purchase()->sku(), kPlaceNames.at(ToInt(place)));
    }
    return values(param);
  };
  User().GetGrowthFeatureList().Collect(product.GetPurchaseFeatureID(), value_of, static_cast<int>(price));
}

void RefusePurchase(const PurchaseInfo& product, EPurchaseResultCode result, Then cancelled) {
  HideWaiting();
  const bool is_cancelled = result == EPurchaseResultCode::kCancelled;
  const EStringId failure =
      result == EPurchaseResultCode::kSuccess ? EStringId::kPurchaseMismatch : EStringId::kPurchaseFailed;
  ShowSorry(is_cancelled ? EStringId::kPurchaseCancelled : failure, cancelled);
  ReportPurchase(product, is_cancelled ? EOutcome::kCancelled : EOutcome::kFailed, 0);
}

// Answers the gems that it held.
int BreakPiggy() {
  PlayerInfo& player = User().GetPlayerInfo();
  const int gems = player.GetCurPiggyRealGetGem();
  if (PiggyMenuView* menu = Views().GetPiggyMenuView()) menu->PlayPiggy(EAniId::kPiggyOpen);
  player.GetCurPiggyReward();
  return gems;
}

// A gift's contents fly from their pictures in its popup. `cell` is the one-pack popup's, if it has one for them.
Node* StartNode(const PurchaseInfo& product, std::string_view cell, Node* from) {
  if (!product.IsBeginnerGift() && !product.IsActivityGift()) return from;
  if (const GiftMenuView* single = Views().GetGiftMenuView())
    return cell.empty() ? from
                        : ViewLogic::GetChild(single->node_gift_rewards(), std::string(cell) + "/Image_icon").get();
  const GiftDoubleMenuView* pair = Views().GetGiftDoubleMenuView();
  Node* icon = pair ? pair->GetPurchaseIcon(product.id()) : nullptr;
  return icon ? icon : from;
}

int PropSource(const PurchaseInfo& product) {
  if (product.static_purchase()->is_shop_type()) return prop_source::kBought;
  if (product.IsBeginnerGift()) return prop_source::kBeginnerGift;
  return product.IsActivityGift() ? prop_source::kEventGift : kNoSource;
}

// Answers the seconds until the last one has had its turn to fly.
float GrantProps(const PurchaseInfo& product, Node* from) {
  const RewardInfo* reward = product.GetRewardInfo();
  const StaticPurchase& row = *product.static_purchase();
  // Only a gift's energy holds the countdown while it flies; a gem pack's lets it run on.
  const bool holds_timer = row.is_gift_type() || row.is_activity_type();
  float delay = 0;
  for (int index = 0; reward && index < reward->GetRewardPropsSize(false); ++index) {
    FunctionPropInfo* prop = reward->GetRewardProp(index, false);
    if (!prop) continue;
    const int count = reward->GetRewardPropNum(index, false);
    prop->RewardProp(count);
    FlyProp(*prop, count, StartNode(product, prop->IsEnergyProp() ? "Image_energy" : "", from), delay, holds_timer);
    delay += kPropInterval;
    ReportPropEarned(prop->function_prop().id(), count, PropSource(product));
  }
  return delay;
}

void Grant(EconomyManager& manager, const PurchaseInfo& product, Then done, Node* from) {
  const StaticPurchase& row = *product.static_purchase();
  if (row.is_function_type()) User().SaveNoAdsInfo(true);
  if (row.is_subscription_type()) {
    Call(done);
    return HideWaiting();
  }
  // The removal of adverts lets the overlay go now; its `done` waits for the gems like any other product's.
  if (row.sub_type() == EPurchaseSubType::kRemoveAds) HideWaiting();

  const ShopItemInfo* item = product.GetShopItemInfo();
  WealthPackage package =
      item ? Wallet().GetEconomyProducePackage(item->static_shop_item()->economy_id()) : WealthPackage{};
  if (row.sub_type() == EPurchaseSubType::kPiggy) package.gems = BreakPiggy();

  // `done` follows the gems, or the boosters when there are none, and runs once: run again for the removal of adverts
  // or a package of coins alone, it would refresh and chain the caller's screen twice.
  const bool has_gems = package.gems > 0;
  const auto landed = [done, has_gems] {
    if (has_gems) Call(done);
    HideWaiting();
  };
  // Its currency and its first booster set off together and are one purchase coming, heard once; each booster after
  // them comes at a moment of its own and sounds there.
  const TutorView::OneReward pieces;
  manager.ProduceEconomy(package, EWealthType::kCoinGem, landed, {}, false,
                         has_gems ? StartNode(product, "Image_gem", from) : from);
  const float props_seconds = GrantProps(product, from);
  if (!has_gems) After(props_seconds, done);
  if (product.IsBeginnerGift()) User().GetPurchaseList().FinishNewUserGiftStrategyTag();
}

}  // namespace

void EconomyManager::PurchaseForShopItem(PurchaseInfo* product, Then done, Then cancelled, Node* from, Then first,
                                         bool free) {
  if (!Verify(product)) return Call(cancelled);
  const auto grant = [this, held = RefPtr(product), done, first,
                      source = RefPtr(from)](const std::string& transaction_id) {
    Call(first);
    Grant(*this, *held, done, source);
    // Not after the fly-ins: a purchase that is granted and left open would be granted again at the next start.
    PurchaseList::FinishTransaction(transaction_id);
  };
  if (free) return grant("");
  ConsumePurchaseForShop(product, grant, cancelled, {0, 0});
}

bool EconomyManager::ConsumePurchaseForShop(PurchaseInfo* product,
                                            const std::function<void(const std::string&)>& delivered, Then cancelled,
                                            Vec2 position) {
  const ShopItemInfo* item = product ? product->GetShopItemInfo() : nullptr;
  if (!Verify(item)) return false;
  if (item->static_shop_item()->unlock_type() != EShopItemUnlockType::kPurchase) return true;

  const auto answer = [held = RefPtr(product), item_id = item->id(), delivered, cancelled, position](
                          EPurchaseResultCode result, const std::string& sku, const std::string& transaction_id) {
    if (result != EPurchaseResultCode::kSuccess || sku != held->static_purchase()->sku())
      return RefusePurchase(*held, result, cancelled);
    const float price = held->Purchase();
    if (GameScreen* screen = Screen()) screen->RefreshLayout();
    // This refuses the usual store item, which has nothing to unlock; the grant must run all the same.
    User().GetShopItemList().Unlock(item_id, 1);
    // Every screen that sells holds the unlock effect; with a position the effect looks for it itself.
    if (position == Vec2{0, 0}) Verify(Views().GetRecommendShopView());
    CelebrateUnlock(position, [delivered, transaction_id] { Call(delivered, transaction_id); });
    HideWaiting();
    ReportPurchase(*held, EOutcome::kDelivered, price);
  };
  ShowWaiting();
  Common::SharedPlatform().PurchaseItem(product->static_purchase()->sku(), answer, {});
  return true;
}
