#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// Rewards owed to the player who saved a certain e-mail address.
class RedeemGift : public StaticEvent, public RecordFactory<RedeemGift> {
 public:
  explicit RedeemGift(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  const std::string& email() const { return email_; }
  const std::vector<int>& reward_ids() const { return reward_ids_; }
  // The load fills it.
  std::vector<int>& reward_ids() { return reward_ids_; }

  int reward_ids_size() const { return SizeOf(reward_ids_); }
  int reward_id(int index) const { return ItemAt(reward_ids_, index); }

  RedeemGift& set_email(std::string value) {
    email_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  std::string email_;
  std::vector<int> reward_ids_;
};

// Gifts from support. The rows come from an online parameter.
class RedeemGiftTbl : public StaticTable<RedeemGift> {
 public:
  static RedeemGiftTbl& SharedRedeemGiftTbl();

  const RedeemGift* redeem_gift(int id) const { return Find(id); }
  const Rows& redeem_gifts() const { return rows(); }
  int redeem_gifts_size() const { return size(); }

  bool Load();
  // Appends them; answers whether there were any.
  bool GetRedeemGiftsForEmail(const std::string& email, std::vector<const RedeemGift*>& out) const;
};
