#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Ref.h"

class RewardInfo;
class ShopItemInfo;
class StaticPurchase;
enum class EGrowthFeatureId : int;

// The player's side of one store product: the price that the store quotes and what was spent on it.
// Its shop item holds the coins and gems that a sale pays, and its reward the boosters.
class PurchaseInfo : public engine::Ref {
 public:
  // Null for an id that the catalogue lacks.
  static PurchaseInfo* Create(int id);
  bool Init(int id);

  void SetLocalPrice(float price, bool save);
  // Records one sale and returns the catalogue price.
  float Purchase();
  // Records a sale that was paid earlier, and grants the product's reward.
  void PatchPurchase();
  bool HadPurchased() const { return purchase_count_ > 0; }

  bool IsExsitLocalPrice() const { return local_price_ > 0; }
  float GetPurchasePrice() const;
  float GetPurchaseOldPrice() const;
  int GetPruchasePriceCents() const;
  std::string GetPruchasePriceStr() const;
  std::string GetPruchaseOldPriceStr() const;
  // Both are empty for a product at its full price.
  std::string GetPruchaseDiscountStr() const;
  std::string GetPruchaseDiscountStrNum() const;

  ShopItemInfo* GetShopItemInfo() const;
  RewardInfo* GetRewardInfo() const;
  int GetProductGem() const;
  std::string GetProductGemStr() const;

  bool IsHotPurchase() const;
  bool IsDiscountPurchase() const;
  bool IsBeginnerGift() const;
  bool IsActivityGift() const;
  EGrowthFeatureId GetPurchaseFeatureID() const;

  int id() const;
  float local_price() const { return local_price_; }
  void set_local_price(float price) { local_price_ = price; }
  float purchase_sum() const { return purchase_sum_; }
  void set_purchase_sum(float sum) { purchase_sum_ = sum; }
  int purchase_count() const { return purchase_count_; }
  void set_purchase_count(int count) { purchase_count_ = count; }
  std::int64_t purchase_date_s() const { return purchase_date_s_; }
  void set_purchase_date_s(std::int64_t seconds) { purchase_date_s_ = seconds; }
  bool is_new_user_for_sub() const { return is_new_user_for_sub_; }
  void set_is_new_user_for_sub(bool is_new) { is_new_user_for_sub_ = is_new; }
  const StaticPurchase* static_purchase() const { return static_purchase_; }

 private:
  float local_price_ = 0;   // 0 until the store has quoted it
  float purchase_sum_ = 0;  // in catalogue prices
  int purchase_count_ = 0;
  std::int64_t purchase_date_s_ = 0;  // a subscription is dated instead of counted
  bool is_new_user_for_sub_ = true;
  const StaticPurchase* static_purchase_ = nullptr;
};
