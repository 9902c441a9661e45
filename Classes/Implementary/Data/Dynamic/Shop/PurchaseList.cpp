/*
 * Builds the player's products from the catalogue, lays the stored rows over them by position and
 * then asks the store for current prices and currency. The answers come back through callbacks
 * tied to the list's lifetime, which Clear ends before it empties the list. Two kinds of late
 * delivery pass through here: purchases the store still holds, which wait by SKU until they are
 * processed, and lost orders, whose progress is kept apart in recovered_orders_. The remaining
 * queries scan the products to choose a pack, total the spending, or pass questions about the new
 * player's gift to the growth strategies.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EPurchaseSubType.h"
#include "Classes/Implementary/Data/Ids/EPurchaseId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyId.h"
#include "Classes/Implementary/Data/Static/LanguesTbl.h"
#include "Classes/Implementary/Data/Static/LostOrderTbl.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace {

constexpr std::array kShopGiftIds = {7, 8, 9, 10};

// A stored or quoted amount; anything that is no sane amount reads as 0.
float ToAmount(const std::string& text) {
  // Zero, negative numbers and NaN fail the test as well as 10,000,000 and above. A price of 0
  // then means that the store has not quoted one.
  constexpr float kLargest = 1e7f;
  const float amount = Utils::toFloatFromString(text);
  return amount > 0 && amount < kLargest ? amount : 0;
}

// The fields of a product's stored row. A shorter row, from an older build, leaves the fields that it lacks alone.
enum EField : size_t { kLocalPrice, kSum, kCount, kDate, kIsNewUser };

void ApplyRow(const Utils::Strings& row, PurchaseInfo& product) {
  // A field exists when the row is longer than its index: a row of three has kLocalPrice to
  // kCount, as 3 > 2, but no kDate, as 3 > 3 is false.
  const auto has = [&row](EField field) { return row.size() > field; };
  if (has(kLocalPrice)) product.set_local_price(ToAmount(row[kLocalPrice]));
  if (has(kSum)) product.set_purchase_sum(ToAmount(row[kSum]));
  // A float holds whole numbers exactly up to 16,777,216, which is above ToAmount's limit, so a
  // count loses nothing on the way through it.
  if (has(kCount)) product.set_purchase_count(static_cast<int>(ToAmount(row[kCount])));
  if (has(kDate)) product.set_purchase_date_s(Utils::toLongFromString(row[kDate]));
  if (has(kIsNewUser)) product.set_is_new_user_for_sub(Utils::toBoolFromString(row[kIsNewUser]));
}

bool IsGemPack(const PurchaseInfo* product) { return product->static_purchase()->is_shop_type(); }

StrategyList& Strategies() { return User().GetGrowthStrategyList(); }

}  // namespace

PurchaseList::PurchaseList() : recovered_orders_(ERecordId::kLostOrders) {}

bool PurchaseList::Initialize() {
  // The products must exist before the record is read, because its rows are matched to them by
  // position. The store is asked last: its request lists the SKUs of these products, and its
  // prices have to replace the stored ones, not the other way round.
  purchases_.Fill(StaticPurchaseTbl::SharedStaticPurchaseTbl().static_purchase_tbl(),
                  "Initialize...purchase_info is null !");
  ReadPurchaseInfos();
  ReadRecoverOrderInfos();
  CheckPurchaseInfo();
  return true;
}

void PurchaseList::Clear() {
  // A late answer of the store would save the emptied list over the record.
  lifetime_.End();
  purchases_.Clear();
}

PurchaseInfo* PurchaseList::GetPurchaseInfo(int id) const { return purchases_.Find(id); }

PurchaseInfo* PurchaseList::GetPurchaseInfoForIndex(int index) const {
  PurchaseInfo* product = purchases_.At(index);
  engine::Verify(product);
  return product;
}

PurchaseInfo* PurchaseList::GetPurchaseInfoForSku(const std::string& sku) const {
  return FindFirst(purchases_, [&](const PurchaseInfo* product) { return product->static_purchase()->sku() == sku; });
}

PurchaseInfo* PurchaseList::GetPurchaseInfoForType(EPurchaseSubType type) const {
  // The loop runs on after a match, so the last one in list order wins; null means that no product
  // has the type.
  PurchaseInfo* last = nullptr;
  for (PurchaseInfo* product : purchases_) {
    if (product->static_purchase()->sub_type() == type) last = product;
  }
  return last;
}

void PurchaseList::ReadPurchaseInfos() {
  std::vector<Utils::Strings> rows;
  Utils::SplitString2d(Common::SharedRecord().GetRecord(ERecordId::kPurchases, ""), rows, kSemicolonRowsForm);
  // Stops at the shorter of the two: with 8 stored rows and 10 products, the last two products
  // keep the values they have, and surplus rows are ignored.
  for (int index = 0; index < std::ssize(rows) && index < purchases_.size(); ++index)
    ApplyRow(rows[index], *purchases_.At(index));
}

void PurchaseList::SavePurchaseInfos() const {
  std::vector<Utils::Strings> rows;
  for (const PurchaseInfo* product : purchases_) {
    // The order of these fields must match EField, and a new one belongs at the end. Put in the
    // middle, it would make ApplyRow read older rows with their fields shifted.
    rows.push_back({Utils::toStringFromFloat(product->local_price()), Utils::toStringFromFloat(product->purchase_sum()),
                    Utils::toStringFromInt(product->purchase_count()),
                    Utils::toStringFromLong(product->purchase_date_s()),
                    Utils::toStringFromBool(product->is_new_user_for_sub())});
  }
  Common::SharedRecord().SetRecord(ERecordId::kPurchases, Utils::ToStringFromString2dArray(rows, kSemicolonRowsForm));
}

void PurchaseList::CheckPurchaseInfo() {
  std::vector<std::string> in_app;
  std::vector<std::string> subscriptions;
  for (const PurchaseInfo* product : purchases_) {
    const StaticPurchase& row = *product->static_purchase();
    (row.is_subscription_type() ? subscriptions : in_app).push_back(row.sku());
  }
  // Prices are only kept in memory here, so that a long catalogue does not rewrite the record once
  // for each product.
  const auto on_price = [this](const std::string& sku, const std::string& price) {
    RecordLocalPrice(sku, price, false);
  };
  // This save also stores the prices received so far. The rows hold no currency code, so a new
  // list goes by kDefaultCurrency until this answer arrives.
  const auto on_currency = [this](const std::string& code) {
    local_code_ = code;
    SavePurchaseInfos();
  };
  Common::SharedPlatform().CheckPurchaseInfo(in_app, subscriptions, lifetime_.Guard(on_price),
                                             lifetime_.Guard(on_currency));
}

void PurchaseList::RecordLocalPrice(const std::string& sku, const std::string& price, bool save) {
  // An unknown SKU is ignored. A price that ToAmount rejects is set as 0, which sends the product
  // back to its catalogue price.
  if (PurchaseInfo* product = GetPurchaseInfoForSku(sku)) product->SetLocalPrice(ToAmount(price), save);
}

// The code starts as USD, so the fallbacks here and in the two methods below apply only once the
// store has answered with an empty code.
std::string PurchaseList::GetCurrenyCode() const { return HasLacalCode() ? local_code_ : kDefaultCurrency; }

std::string PurchaseList::GetCurPriceSymbol() const {
  return HasLacalCode() ? LanguesTbl::SharedLanguesTbl().GetLangueMoneySymbol(local_code_) : "$";
}

bool PurchaseList::IsCurPriceSymbolFront() const {
  return !HasLacalCode() || LanguesTbl::SharedLanguesTbl().IsLangueMoneySymbolFront(local_code_);
}

void PurchaseList::SetMissPurchase(const std::string& sku, const std::string& transaction_id) {
  // A SKU that is already waiting keeps its first transaction id, since emplace does not
  // overwrite.
  missed_purchases_.emplace(sku, transaction_id);
}

bool PurchaseList::ProcessMissPurchase() {
  bool has_granted = false;
  // The lambda's answer decides whether the entry is dropped: true removes it, false leaves it for
  // a later call.
  std::erase_if(missed_purchases_, [&](const auto& missed) {
    const auto& [sku, transaction_id] = missed;
    PurchaseInfo* product = GetPurchaseInfoForSku(sku);
    // A SKU without a product can be neither granted nor finished, so the entry stays and the
    // store keeps its purchase.
    if (!product) return false;
    // A subscription is finished and dropped without a grant, and does not make the method answer
    // true.
    if (!product->static_purchase()->is_subscription_type()) {
      product->PatchPurchase();
      // The removal of adverts is no reward of the product, so the patch alone would leave it paid for and undelivered.
      if (product->static_purchase()->is_function_type()) User().SaveNoAdsInfo(true);
      has_granted = true;
    }
    // This must come after the grant, because FinishTransaction sends the record as it stands to
    // the remote copy. Without an id there is nothing to finish, yet the entry is still removed.
    if (!transaction_id.empty()) FinishTransaction(transaction_id);
    return true;
  });
  return has_granted;
}

// Once the store has finished a purchase it never reports it again, so what it granted goes up to the remote copy
// first: a later restore from that copy would otherwise bring back a wallet without it.
void PurchaseList::FinishTransaction(const std::string& transaction_id) {
  Common::SharedRecord().WriteAllRecordCache(true, false);
  Common::SharedPlatform().FinishTransactionWithId(transaction_id);
}

PurchaseInfo* PurchaseList::GetAccuratePurchase(int gems) const {
  PurchaseInfo* best = nullptr;
  for (PurchaseInfo* product : purchases_) {
    // The pack must give strictly more: with packs of 60, 300 and 980 gems, a need of 60 skips the
    // first and ends at 300. Of two equal packs the earlier one stays.
    if (!IsGemPack(product) || product->GetProductGem() <= gems) continue;
    if (!best || product->GetProductGem() < best->GetProductGem()) best = product;
  }
  return best;
}

// Returns the first featured pack in list order that beats the accurate one, not the smallest.
// When no pack exceeds `gems`, the search is skipped and the discount pack is returned at once,
// whatever it gives.
PurchaseInfo* PurchaseList::GetExpectantPurchase(int gems) const {
  if (const PurchaseInfo* accurate = GetAccuratePurchase(gems)) {
    for (PurchaseInfo* product : purchases_) {
      const bool is_featured = product->IsHotPurchase() || product->IsDiscountPurchase();
      if (IsGemPack(product) && is_featured && product->GetProductGem() > accurate->GetProductGem()) return product;
    }
  }
  return GetPurchaseInfo(ToInt(EPurchaseId::kDiscount));
}

PurchaseInfo* PurchaseList::GetLargestGemPurchase() const {
  PurchaseInfo* largest = nullptr;
  for (PurchaseInfo* product : purchases_) {
    // The strict comparison keeps the earlier of two equal packs; the result is null if there is
    // no gem pack.
    if (IsGemPack(product) && (!largest || product->GetProductGem() > largest->GetProductGem())) largest = product;
  }
  return largest;
}

void PurchaseList::GetUsrShopGiftIds(std::vector<int>& ids) const {
  ids.assign(kShopGiftIds.begin(), kShopGiftIds.end());
  // The sort is stable, so packs bought equally often keep the order of kShopGiftIds: counts of 0,
  // 2, 0 and 2 give 8, 10, 7, 9. An id without a product counts as never bought.
  std::ranges::stable_sort(ids, std::greater{}, [this](int id) {
    const PurchaseInfo* product = GetPurchaseInfo(id);
    return product ? product->purchase_count() : 0;
  });
}

// Counts the gift products that come before `id`, so the third one gives 2. An id that is no gift
// product gives the number of all gift products, one past the last index.
int PurchaseList::GetGiftPurchaseIndex(int id) const {
  int index = 0;
  for (const PurchaseInfo* product : purchases_) {
    if (!product->static_purchase()->is_gift_type()) continue;
    if (product->id() == id) break;
    ++index;
  }
  return index;
}

// Purchase does not count subscriptions, so their sales add nothing to this total.
int PurchaseList::GetPurchaseTotalCount() const { return SumOf(purchases_, &PurchaseInfo::purchase_count); }

// Each product's sum is cut to whole units before they are added.
int PurchaseList::GetAllPruchaseSum() const {
  // Two products with 4.99 spent on each give 4 + 4 = 8, not 9.
  return SumOf(purchases_, [](const PurchaseInfo* product) { return static_cast<int>(product->purchase_sum()); });
}

// Goes by the uncut sums, so a single sale at 0.99 counts here although GetAllPruchaseSum still
// gives 0. Subscriptions count too, as their price is added to the sum.
bool PurchaseList::IsNeverPurchase() const {
  return std::ranges::none_of(purchases_, [](const auto* product) { return product->purchase_sum() > 0; });
}

// Compares the catalogue price, not the store's quote, so `price` must be in the catalogue's
// currency. An unknown id answers false.
bool PurchaseList::IsPurchasePriceLessThan(int id, float price) const {
  const PurchaseInfo* product = GetPurchaseInfo(id);
  return product && product->static_purchase()->price() < price;
}

// Asks about the gift's own strategy; the trigger methods below use two separate ones for the
// pop-ups, in general and for a stay in the shop.
bool PurchaseList::CanPurchaseNewUserGift(bool log) const {
  return Strategies().CheckStrategyTagActive(EGrowthStrategyId::kNewUserGift, log);
}

bool PurchaseList::CanTriggerNewUserGift(bool log) const {
  return Strategies().CanHandleStrategyTag(EGrowthStrategyId::kNewUserGiftPop, log);
}

bool PurchaseList::TriggerNewUserGift() {
  return Strategies().HandleStrategyTag(EGrowthStrategyId::kNewUserGiftPop) != nullptr;
}

bool PurchaseList::CanTriggerNewUserGiftForShopStay(bool log) const {
  return Strategies().CanHandleStrategyTag(EGrowthStrategyId::kNewUserGiftShopStayPop, log);
}

bool PurchaseList::TriggerNewUserGiftForShopStay() {
  return Strategies().HandleStrategyTag(EGrowthStrategyId::kNewUserGiftShopStayPop) != nullptr;
}

StrategyTag* PurchaseList::GetNewUserGiftStrategyTag() const {
  return Strategies().CheckStrategyTag(EGrowthStrategyId::kNewUserGift);
}

// Finishes the gift's own strategy only; the two pop-up strategies are not touched here.
void PurchaseList::FinishNewUserGiftStrategyTag() { Strategies().FinishStrategyTag(EGrowthStrategyId::kNewUserGift); }

PurchaseInfo* PurchaseList::GetNewUserGiftPurchase() const {
  // The product is handed out only while the gift's strategy has a tag, so callers must expect
  // null.
  return GetNewUserGiftStrategyTag() ? GetPurchaseInfo(ToInt(EPurchaseId::kNewPlayerGift)) : nullptr;
}

int PurchaseList::GetVipTypeFeatureParamValueIndex() const {
  constexpr std::int64_t kDay = kSecondsPerDay;
  // Ordered from shortest to longest, because the position plus one is the returned value. The
  // periods take the longest month and a leap year, so that no subscription ends early.
  constexpr std::array<std::pair<EPurchaseSubType, std::int64_t>, 3> kTiers{
      {{EPurchaseSubType::kWeekSubscription, 7 * kDay},
       {EPurchaseSubType::kMonthSubscription, 31 * kDay},
       {EPurchaseSubType::kYearSubscription, 366 * kDay}}};
  // Goes from the longest period down, so a running year hides a running month. With a year bought
  // 400 days ago and a week bought 3 days ago, the year fails 400 < 366, the week passes 3 < 7,
  // and the answer is 1.
  for (int tier = static_cast<int>(kTiers.size()); tier > 0; --tier) {
    const auto& [type, seconds] = kTiers[tier - 1];
    const PurchaseInfo* product = GetPurchaseInfoForType(type);
    // A date of 0 means never bought, and a subscription has ended once its full period has
    // passed.
    if (product && product->purchase_date_s() > 0 && engine::Clock::Now() - product->purchase_date_s() < seconds)
      return tier;
  }
  return 0;
}

const LostOrder* PurchaseList::CheckLostOrder() {
  const std::string email = User().ReadUserEmail();
  std::vector<const LostOrder*> orders;
  // Without a stored address the list stays empty and FindDue answers null.
  if (!email.empty()) LostOrderTbl::SharedLostOrderTbl().GetLostOrdersForEmail(email, orders);
  // The search records rows that it meets for the first time, which is why this check is not
  // const.
  return recovered_orders_.FindDue(
      orders, [](const LostOrder* order) -> const auto& { return order->purchase_ids(); });
}

PurchaseInfo* PurchaseList::CheckRecoverOrderPurchase(int order_id) const {
  const LostOrder* order = LostOrderTbl::SharedLostOrderTbl().lost_order(order_id);
  // An order with nothing left is looked up as product 0, so the catalogue must not use that id,
  // or a finished order would yield a product.
  return order ? GetPurchaseInfo(recovered_orders_.Next(order_id, order->purchase_ids()).value_or(0)) : nullptr;
}

bool PurchaseList::FulfilRecoverOrderPurchase(int order_id, int purchase_id) {
  const LostOrder* order = LostOrderTbl::SharedLostOrderTbl().lost_order(order_id);
  // Only the entry whose turn it is can be marked: for an order of products 3 and 5, asking for 5
  // first is refused. An unknown order answers false.
  return order && recovered_orders_.Fulfil(order_id, order->purchase_ids(), purchase_id);
}
