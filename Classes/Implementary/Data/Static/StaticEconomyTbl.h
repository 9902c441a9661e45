/*
 * Holds the amounts of coins, gems and crystals that an economy id takes and gives. Read fills a
 * record through the chained setters, and readers fetch it from the shared table by id and ask for
 * the amount they need. Consumed and produced amounts are separate fields, so one record can carry
 * both sides of an exchange.
 */
#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/EEconomySubType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A price, a payout, or both.
class StaticEconomy : public engine::Ref, public RecordFactory<StaticEconomy, EGameEconomyId> {
 public:
  // The key is EGameEconomyId and not a plain int, so a number from another table does not convert
  // to it by accident.
  explicit StaticEconomy(EGameEconomyId id) : id_(id) {}

  void Read(RowReader& row);

  EGameEconomyId cls_id() const { return id_; }
  EEconomySubType type() const { return type_; }
  int consume_coin() const { return consume_coin_; }
  int produce_coin() const { return produce_coin_; }
  int consume_gem() const { return consume_gem_; }
  int produce_gem() const { return produce_gem_; }

  // The file has no crystal columns, so nothing costs or pays crystals.
  int consume_crystal() const { return consume_crystal_; }
  int produce_crystal() const { return produce_crystal_; }

  // Taken by value and moved, so the temporary text that Read passes is not copied again.
  StaticEconomy& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  StaticEconomy& set_type(EEconomySubType value) {
    type_ = value;
    return *this;
  }
  StaticEconomy& set_consume_coin(int value) {
    consume_coin_ = value;
    return *this;
  }
  StaticEconomy& set_produce_coin(int value) {
    produce_coin_ = value;
    return *this;
  }
  StaticEconomy& set_consume_gem(int value) {
    consume_gem_ = value;
    return *this;
  }
  StaticEconomy& set_produce_gem(int value) {
    produce_gem_ = value;
    return *this;
  }

 private:
  EGameEconomyId id_;
  std::string name_;
  EEconomySubType type_{};
  // Amounts start at 0, so a record that has not been read costs and pays nothing.
  int consume_coin_ = 0;
  int produce_coin_ = 0;
  int consume_gem_ = 0;
  int produce_gem_ = 0;
  // No setter reaches these two and Read leaves them alone, so they stay 0.
  int consume_crystal_ = 0;
  int produce_crystal_ = 0;
};

// Every price and payout of the game.
class StaticEconomyTbl : public StaticTable<StaticEconomy, EGameEconomyId> {
 public:
  static StaticEconomyTbl& SharedStaticEconomyTbl();

  const StaticEconomy* static_economy(EGameEconomyId id) const { return Find(id); }
  const Rows& static_economy_tbl() const { return rows(); }
  int static_economy_tbl_size() const { return size(); }
};
