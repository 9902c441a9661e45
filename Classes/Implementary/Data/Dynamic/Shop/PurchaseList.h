#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Shop/DeliveryProgress.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseInfo.h"
#include "Engine/Base/Callback.h"

class LostOrder;
class StrategyTag;
enum class EPurchaseSubType : int;

// Every store product of the player, the store's currency, and the purchases that were paid but not yet
// delivered. The record matches its rows to the products by position: only ever append to the catalogue.
class PurchaseList {
 public:
  PurchaseList();

  bool Initialize();
  void Clear();

  PurchaseInfo* GetPurchaseInfo(int id) const;
  PurchaseInfo* GetPurchaseInfoForIndex(int index) const;
  PurchaseInfo* GetPurchaseInfoForSku(const std::string& sku) const;
  // Of several products of that kind, the one with the highest id.
  PurchaseInfo* GetPurchaseInfoForType(EPurchaseSubType type) const;
  void ReadPurchaseInfos();
  void SavePurchaseInfos() const;

  // Asks the store for its prices and currency; they arrive on later frames.
  void CheckPurchaseInfo();
  void RecordLocalPrice(const std::string& sku, const std::string& price, bool save);
  const std::string& local_code() const { return local_code_; }
  bool HasLacalCode() const { return !local_code_.empty(); }
  std::string GetCurrenyCode() const;
  std::string GetCurPriceSymbol() const;
  bool IsCurPriceSymbolFront() const;

  // Purchases that the store still holds. Process answers whether it granted any.
  void SetMissPurchase(const std::string& sku, const std::string& transaction_id);
  bool ProcessMissPurchase();
  // Sends what was granted to the remote copy, and only then lets the store forget the purchase: the store never
  // reports a finished purchase again, and a restore from a copy that lacks the grant would take it away.
  static void FinishTransaction(const std::string& transaction_id);

  // The smallest gem pack that gives more than `gems`, or null.
  PurchaseInfo* GetAccuratePurchase(int gems) const;
  // A hot or discounted pack above the accurate one, else the discount pack.
  PurchaseInfo* GetExpectantPurchase(int gems) const;
  PurchaseInfo* GetLargestGemPurchase() const;
  // The shop's gift packs, most bought first.
  void GetUsrShopGiftIds(std::vector<int>& ids) const;
  int GetGiftPurchaseIndex(int id) const;

  int GetPurchaseTotalCount() const;
  int GetAllPruchaseSum() const;
  bool IsNeverPurchase() const;
  bool IsPurchasePriceLessThan(int id, float price) const;

  // The new player's gift, as the growth strategies allow it.
  bool CanPurchaseNewUserGift(bool log) const;
  bool CanTriggerNewUserGift(bool log) const;
  bool TriggerNewUserGift();
  bool CanTriggerNewUserGiftForShopStay(bool log) const;
  bool TriggerNewUserGiftForShopStay();
  StrategyTag* GetNewUserGiftStrategyTag() const;
  void FinishNewUserGiftStrategyTag();
  PurchaseInfo* GetNewUserGiftPurchase() const;

  void PopSubscribe() { ++subscribe_pop_count_; }
  bool IsSubscribePoped() const { return subscribe_pop_count_ > 0; }
  // 3 year, 2 month, 1 week, 0 for no running subscription.
  int GetVipTypeFeatureParamValueIndex() const;

  // Lost orders, matched by the stored e-mail address.
  const LostOrder* CheckLostOrder();
  const OrderInfo* GetRecoverOrder(int order_id) const { return recovered_orders_.Find(order_id); }
  PurchaseInfo* CheckRecoverOrderPurchase(int order_id) const;
  bool FulfilRecoverOrderPurchase(int order_id, int purchase_id);
  void ReadRecoverOrderInfos() { recovered_orders_.Read(); }
  void SaveRecoverOrderInfos() const { recovered_orders_.Save(); }

 private:
  static constexpr const char* kDefaultCurrency = "USD";

  std::string local_code_ = kDefaultCurrency;
  DeliveryProgress recovered_orders_;
  int subscribe_pop_count_ = 0;
  InfoMap<PurchaseInfo> purchases_;
  std::map<std::string, std::string> missed_purchases_;  // SKU to transaction id
  engine::Lifetime lifetime_;
};
