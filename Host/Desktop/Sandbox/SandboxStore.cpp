/*
 * Sells the catalogue's products for pretend money, with the outcome chosen by the player or a
 * test. A completed sale is filed under its token before the game hears of it, and stays there
 * until the game consumes that token. Whatever is still filed is reported again at the first init
 * and whenever the game checks for missing purchases.
 */
#include <fmt/core.h>
#include <rapidjson/document.h>

#include "Classes/Implementary/Data/Static/StaticPurchaseTbl.h"
#include "Engine/Files/JsonFile.h"
#include "Host/Desktop/HostAnswers.h"
#include "Host/Desktop/Sandbox/Sandbox.h"

using namespace engine;
using java_class::kPurchase;

namespace {

const std::string kCurrency = "TEST";
const std::string kUnfinished = "store/unfinished/";
constexpr const char* kSaleCount = "store/sales";

// The sandbox charges the catalogue's prices. Empty for a product that it does not sell.
std::string PriceOf(const std::string& sku) {
  // A price of 5 is written "5.00".
  for (const auto& [id, product] : StaticPurchaseTbl::SharedStaticPurchaseTbl().static_purchase_tbl()) {
    if (product->sku() == sku) return fmt::format("{:.2f}", product->price());
  }
  return {};
}

}  // namespace

void Sandbox::AddStore() {
  host_.Add(kPurchase, "init", [this](String in_app, String subscriptions) {
    QuotePrices(in_app);
    QuotePrices(subscriptions);
    Java::CallNative(kPurchase, "checkPurchaseCurrencyComplete", kCurrency);
    // Only the first init reports; later ones just quote the prices again.
    if (!std::exchange(has_reported_purchases_, true)) ReportUnfinishedPurchases();
  });
  for (const char* name : {"purchaseItem", "purchaseSub"}) {
    host_.Add(kPurchase, name, [this](String sku) { host_.Later([this, sku] { Sell(sku); }); });
  }
  host_.Add(kPurchase, "consumeAsync", [this](String token) {
    memory_.Delete(kUnfinished + token);
    // After the frame, and so after the save that holds what was bought.
    host_.Later([this] { Commit(); });
  });
  host_.Add(kPurchase, "checkMissingPurchase", [this] { ReportUnfinishedPurchases(); });
}

void Sandbox::QuotePrices(String products) const {
  rapidjson::Document list;
  if (ParseJson(products, list) || !list.IsArray()) return;
  for (const auto& product : list.GetArray()) {
    const std::string sku = product["sku"].GetString();
    if (const std::string price = PriceOf(sku); !price.empty())
      Java::CallNative(kPurchase, "checkPurchaseItemPrice", sku, price);
  }
}

void Sandbox::Sell(String sku) {
  using enum EPurchaseResultCode;
  const char* callback = "purchaseItemComplete";
  const std::string answer = Ask("purchase", fmt::format("Buy {} for {} {}?", sku, kCurrency, PriceOf(sku)));
  if (answer == "cancel") return AnswerPurchase(callback, kCancelled, sku, "");
  if (answer == "failure") return AnswerPurchase(callback, kFailed, sku, "");
  // Nothing is filed: for "coins" the game hears of a success for "coins.other", with no token.
  if (answer == "other-product") return AnswerPurchase(callback, kSuccess, sku + ".other", "");

  // The count is stored and does not go down when a sale is consumed, so tokens do not repeat:
  // after 4 sales comes "sandbox-token-5".
  const int sale = memory_.GetInt(kSaleCount) + 1;
  const std::string token = fmt::format("sandbox-token-{}", sale);
  memory_.SetInt(kSaleCount, sale);
  memory_.SetString(kUnfinished + token, sku);
  Commit();
  // An interrupted sale is filed but not answered, which leaves it for ReportUnfinishedPurchases
  // to find.
  if (answer != "interrupted") AnswerPurchase(callback, kSuccess, sku, token);
}

void Sandbox::ReportUnfinishedPurchases() const {
  // The loop runs over a copy, so consuming a token meanwhile does not disturb it.
  for (const auto& [token, sku] : ValuesUnder(kUnfinished))
    AnswerPurchase("checkMissingPurchaseComplete", EPurchaseResultCode::kSuccess, sku, token);
}
