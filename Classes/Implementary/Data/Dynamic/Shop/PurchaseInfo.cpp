/*
 * Joins a catalogue row with what the player's record knows of the product, and works out prices,
 * texts and sales from the two. A price comes from the store's quote when there is one and from
 * the catalogue otherwise, while the sums spent stay in catalogue prices. Coins, gems and rewards
 * are not kept here but looked up by the ids in the catalogue row. A sale changes the fields and
 * then has the player's purchase list save itself, so the product must belong to that list to be
 * stored.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"

#include <cmath>

#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace {

// A catalogue discount of 100 marks the full price. A discount of 30 shows as 30% in one text and
// as -30% in the other.
constexpr int kNoDiscount = 100;
constexpr float kCentsPerUnit = 100;

}  // namespace

PurchaseInfo* PurchaseInfo::Create(int id) { return CreateInfo<PurchaseInfo>(id); }

// The id, price and discount methods dereference static_purchase_ without a check, so a product
// whose Init failed must not be used.
bool PurchaseInfo::Init(int id) {
  static_purchase_ = StaticPurchaseTbl::SharedStaticPurchaseTbl().static_purchase(id);
  return engine::Verify(static_purchase_, "static_purchase_ is null !");
}

int PurchaseInfo::id() const { return static_purchase_->cls_id(); }

void PurchaseInfo::SetLocalPrice(float price, bool save) {
  local_price_ = price;
  // Saving rewrites the rows of the whole list, so the store's price answers pass false and leave
  // the writing to the currency answer.
  if (save) User().GetPurchaseList().SavePurchaseInfos();
}

float PurchaseInfo::Purchase() {
  purchase_sum_ += static_purchase_->price();
  // A subscription keeps only the time of its latest sale, so HadPurchased stays false for it,
  // although its price is added to the sum.
  if (static_purchase_->is_subscription_type()) {
    purchase_date_s_ = engine::Clock::Now();
  } else {
    ++purchase_count_;
  }
  User().GetPurchaseList().SavePurchaseInfos();
  return static_purchase_->price();
}

void PurchaseInfo::PatchPurchase() {
  // The sale is recorded and saved before the reward is given; a product without a reward is only
  // recorded.
  Purchase();
  if (const RewardInfo* reward = GetRewardInfo()) {
    reward->GetEconomyReward(false, kNoSource, kNoSource, kNoSource, kNoSource);
    reward->GetPropsReward(false, kNoSource, kNoSource);
  }
}

float PurchaseInfo::GetPurchasePrice() const { return IsExsitLocalPrice() ? local_price_ : static_purchase_->price(); }

float PurchaseInfo::GetPurchaseOldPrice() const {
  // A free catalogue price gives no rate to turn the old price into the local currency.
  if (!IsExsitLocalPrice() || static_purchase_->price() <= 0) return static_purchase_->old_price();
  // With 30 quoted for a catalogue price of 5 the rate is 6, so an old price of 10 becomes 60.
  return local_price_ / static_purchase_->price() * static_purchase_->old_price();
}

// Rounded: 4.99 is a little below itself in single precision, and cutting it would report 498 cents.
int PurchaseInfo::GetPruchasePriceCents() const {
  return static_cast<int>(std::lround(GetPurchasePrice() * kCentsPerUnit));
}

std::string PurchaseInfo::GetPruchasePriceStr() const {
  const std::string currency = User().is_ch() ? GameStringTbl::SharedGameStringTbl().str(EStringId::kRegionalCurrency)
                                              : User().GetPurchaseList().GetCurrenyCode();
  return currency + " " + Utils::toStringFromFloat(GetPurchasePrice());
}

std::string PurchaseInfo::GetPruchaseOldPriceStr() const {
  return Utils::toStringFromFloat(GetPurchaseOldPrice(), true);
}

std::string PurchaseInfo::GetPruchaseDiscountStr() const {
  if (static_purchase_->discount() == kNoDiscount) return {};
  return fmt::format("{}%\n{}", static_purchase_->discount(),
                     GameStringTbl::SharedGameStringTbl().str(EStringId::kDiscountOff));
}

std::string PurchaseInfo::GetPruchaseDiscountStrNum() const {
  return static_purchase_->discount() == kNoDiscount ? "" : fmt::format("-{}%", static_purchase_->discount());
}

ShopItemInfo* PurchaseInfo::GetShopItemInfo() const {
  return User().GetShopItemList().shopitem_info(static_purchase_->shop_item_id());
}

RewardInfo* PurchaseInfo::GetRewardInfo() const { return User().GetRewardList().reward(static_purchase_->reward_id()); }

// A product without a shop item or economy counts as 0 gems, which keeps it out of
// GetAccuratePurchase for a need of 0 or more.
int PurchaseInfo::GetProductGem() const {
  const ShopItemInfo* item = GetShopItemInfo();
  const EconomyInfo* economy = item ? item->GetEconomyInfo() : nullptr;
  return economy ? economy->GetProduce(EWealthType::kGem) : 0;
}

std::string PurchaseInfo::GetProductGemStr() const { return Utils::toStringFromIntForDigits(GetProductGem()); }

bool PurchaseInfo::IsHotPurchase() const { return id() == ToInt(EPurchaseId::kHot); }

bool PurchaseInfo::IsDiscountPurchase() const {
  return id() == ToInt(EPurchaseId::kDiscount) || id() == ToInt(EPurchaseId::kSecondDiscount);
}

bool PurchaseInfo::IsBeginnerGift() const { return id() == ToInt(EPurchaseId::kNewPlayerGift); }

bool PurchaseInfo::IsActivityGift() const { return static_purchase_->is_activity_type(); }

// The function type, which PurchaseList treats as the removal of adverts, is reported under a
// feature of its own.
EGrowthFeatureId PurchaseInfo::GetPurchaseFeatureID() const {
  return static_purchase_->is_function_type() ? EGrowthFeatureId::kFunctionPurchase : EGrowthFeatureId::kPurchase;
}
