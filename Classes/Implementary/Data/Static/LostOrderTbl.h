#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// Store products that the player who saved a certain e-mail address paid for and did not get.
class LostOrder : public StaticEvent, public RecordFactory<LostOrder> {
 public:
  explicit LostOrder(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  const std::string& email() const { return email_; }
  const std::vector<int>& purchase_ids() const { return purchase_ids_; }
  // The load fills it.
  std::vector<int>& purchase_ids() { return purchase_ids_; }

  int purchase_ids_size() const { return SizeOf(purchase_ids_); }
  int purchase_id(int index) const { return ItemAt(purchase_ids_, index); }

  LostOrder& set_email(std::string value) {
    email_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  std::string email_;
  std::vector<int> purchase_ids_;
};

// Orders that support makes good. The rows come from an online parameter.
class LostOrderTbl : public StaticTable<LostOrder> {
 public:
  static LostOrderTbl& SharedLostOrderTbl();

  const LostOrder* lost_order(int id) const { return Find(id); }
  const Rows& lost_orders() const { return rows(); }
  int lost_orders_size() const { return size(); }

  bool Load();
  // Appends them; answers whether there were any.
  bool GetLostOrdersForEmail(const std::string& email, std::vector<const LostOrder*>& out) const;
};
