/*
 * Asks Java for prices, starts and finishes purchases, and looks for purchases the game has
 * missed. Requests fill their slots before calling Java, and the answers are posted with copies of
 * their texts. Price, purchase and missing-purchase listeners may be called many times, while the
 * currency listener is used once and ends the price round.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/JsonObjects.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"

using namespace engine;
using java_class::kPurchase;

namespace {

// Makes a JSON array with one object for each sku, holding just a "sku" field; two skus give two
// objects in the same order, and an empty list gives an array without objects.
std::string ProductListText(const std::vector<std::string>& skus) {
  std::vector<JsonObject> products;
  products.reserve(skus.size());
  for (const std::string& sku : skus) products.push_back({{"sku", sku}});
  return ToJsonArray(products);
}

}  // namespace

void PlatformInterface::CheckPurchaseInfo(const std::vector<std::string>& in_app_skus,
                                          const std::vector<std::string>& subscription_skus, PriceCallback on_price,
                                          TextCallback on_currency) {
  on_price_ = std::move(on_price);
  on_currency_ = std::move(on_currency);
  // In-app products and subscriptions travel as two separate lists, in this order.
  JavaCall(kPurchase, "init", "CheckPurchaseInfo")
      .Run(ProductListText(in_app_skus), ProductListText(subscription_skus));
}

void PlatformInterface::PurchaseItem(String sku, PurchaseCallback done, TextCallback pending) {
  on_purchase_ = std::move(done);
  on_purchase_pending_ = std::move(pending);
  const PurchaseInfo* product = UserInfo::SharedUserInfo().GetPurchaseList().GetPurchaseInfoForSku(sku);
  // The Java method depends on the kind of product. A sku missing from the purchase list has a
  // null product and is bought as an ordinary item; the null test must come first.
  const bool is_subscription = product && product->static_purchase()->is_subscription_type();
  JavaCall(kPurchase, is_subscription ? "purchaseSub" : "purchaseItem", "PurchaseItem").WithClosingLine().Run(sku);
}

void PlatformInterface::FinishTransactionWithId(String token) {
  JavaCall(kPurchase, "consumeAsync").Silently().Run(token);
}

void PlatformInterface::StartWithPurchasedTransaction(PurchaseCallback listener) {
  // Only registers the listener. CheckMissingPurchaseForAndroid uses the same slot and also starts
  // the search, so the later call wins.
  on_missing_purchase_ = std::move(listener);
}

void PlatformInterface::CheckMissingPurchaseForAndroid(PurchaseCallback listener) {
  on_missing_purchase_ = std::move(listener);
  JavaCall(kPurchase, "checkMissingPurchase", "CheckMissingPurchase").Run();
}

void PlatformInterface::CheckPurchaseInfoCallback(String sku, String price) {
  // The slot is kept because one request brings a price for each of several products.
  Post([=, this] { Call(on_price_, sku, price); });
}

void PlatformInterface::CheckPurchaseCurrencyCallback(String currency) {
  Post([=, this] {
    // With no currency listener the price listener stays too. Otherwise the currency closes the
    // round, so it has to arrive after the last price: a price handled later finds the slot empty.
    if (!on_currency_) return;
    // Before the call, like the currency's own slot, so that prices asked for again from inside it still arrive.
    on_price_ = nullptr;
    CallOnce(on_currency_, currency);
  });
}

void PlatformInterface::PurchaseItemCallback(EPurchaseResultCode result, String sku, String token) {
  Post([=, this] {
    Log("----c++-----PlatformInterface::PurchaseItemCallback: result = {}, ", static_cast<int>(result));
    Log("----c++-----PlatformInterface::PurchaseItemCallback: sku = {}", sku);
    // Kept after use, so further results reach the same listener until PurchaseItem is called
    // again.
    Call(on_purchase_, result, sku, token);
  });
}

void PlatformInterface::CheckMissingPurchaseForAndroidCallback(EPurchaseResultCode result, String sku, String token) {
  Post([=, this] {
    Log("-----java----CheckMissingPurchaseForAndroidCallback----");
    Call(on_missing_purchase_, result, sku, token);
  });
}
