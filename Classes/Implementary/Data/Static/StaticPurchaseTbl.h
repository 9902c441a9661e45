/*
 * Describes the store products and sorts them into kinds. Read() fills a record from its row, and
 * the is_..._type() tests then compare its sub_type_, one of them by a range of enum values. The
 * shop item and the reward are held as ids for the caller to look up. StaticPurchaseTbl finds a
 * product by its id.
 */
#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/EPurchaseSubType.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One store product. It pays what its shop item's economy entry produces, and its reward's boosters.
class StaticPurchase : public engine::Ref, public RecordFactory<StaticPurchase> {
 public:
  // The record's key, set once; Read() fills the other fields.
  explicit StaticPurchase(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EPurchaseSubType sub_type() const { return sub_type_; }
  // Shown until the store reports a local price.
  float price() const { return price_; }
  // Independent of price() and discount(): nothing here keeps the three in step, so a change to
  // one must be matched in the table's data.
  float old_price() const { return old_price_; }
  // In percent; 100 shows no label.
  int discount() const { return discount_; }
  EShopItemId shop_item_id() const { return shop_item_id_; }
  // Returns a copy, so the caller may keep it beyond the record's life.
  std::string sku() const { return sku_; }
  int reward_id() const { return reward_id_; }

  bool is_shop_type() const { return sub_type_ == EPurchaseSubType::kShop; }
  bool is_gift_type() const { return sub_type_ == EPurchaseSubType::kGift; }
  bool is_discount_type() const { return sub_type_ == EPurchaseSubType::kDiscount; }
  bool is_activity_type() const { return sub_type_ == EPurchaseSubType::kActivity; }
  // The products that switch adverts off.
  bool is_function_type() const { return sub_type_ == EPurchaseSubType::kRemoveAds || is_subscription_type(); }
  // Relies on the order of EPurchaseSubType: the subscriptions must lie together, from
  // kWeekSubscription to kYearSubscription, both included. A kind placed between them becomes a
  // subscription, and through is_function_type() also one that switches adverts off.
  bool is_subscription_type() const {
    return sub_type_ >= EPurchaseSubType::kWeekSubscription && sub_type_ <= EPurchaseSubType::kYearSubscription;
  }

  StaticPurchase& set_sub_type(EPurchaseSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticPurchase& set_price(float value) {
    price_ = value;
    return *this;
  }
  StaticPurchase& set_old_price(float value) {
    old_price_ = value;
    return *this;
  }
  StaticPurchase& set_discount(int value) {
    discount_ = value;
    return *this;
  }
  StaticPurchase& set_shop_item_id(EShopItemId value) {
    shop_item_id_ = value;
    return *this;
  }
  // Takes the text by value and moves it in, so a temporary string is not copied.
  StaticPurchase& set_sku(std::string value) {
    sku_ = std::move(value);
    return *this;
  }
  StaticPurchase& set_reward_id(int value) {
    reward_id_ = value;
    return *this;
  }

 private:
  int id_;
  EPurchaseSubType sub_type_{};
  float price_ = 0;
  float old_price_ = 0;
  // The starting 0 is not the value for no label, which is 100.
  int discount_ = 0;
  EShopItemId shop_item_id_{};
  std::string sku_;
  int reward_id_ = 0;
};

// The store products.
class StaticPurchaseTbl : public StaticTable<StaticPurchase> {
 public:
  static StaticPurchaseTbl& SharedStaticPurchaseTbl();

  // Goes by the product's own id, not by its shop item or sku.
  const StaticPurchase* static_purchase(int id) const { return Find(id); }
  const Rows& static_purchase_tbl() const { return rows(); }
  int static_purchase_tbl_size() const { return size(); }
};
