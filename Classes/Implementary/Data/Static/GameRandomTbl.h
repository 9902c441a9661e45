#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/EGameRandomGroupType.h"
#include "Classes/Implementary/Data/Ids/EGameRandomId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A weighted choice whose weight falls with use, and is refilled to the maximum when it passes the minimum.
class GameRandom : public engine::Ref, public RecordFactory<GameRandom, EGameRandomId> {
 public:
  explicit GameRandom(EGameRandomId id) : id_(id) {}

  void Read(RowReader& row);

  EGameRandomId id() const { return id_; }
  EGameRandomGroupType group_type() const { return group_type_; }
  int weight_min() const { return weight_min_; }
  int weight_max() const { return weight_max_; }
  int weight_consume() const { return weight_consume_; }
  int weight_default() const { return weight_default_; }

  GameRandom& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  GameRandom& set_group_type(EGameRandomGroupType value) {
    group_type_ = value;
    return *this;
  }
  GameRandom& set_weight_min(int value) {
    weight_min_ = value;
    return *this;
  }
  GameRandom& set_weight_max(int value) {
    weight_max_ = value;
    return *this;
  }
  GameRandom& set_weight_consume(int value) {
    weight_consume_ = value;
    return *this;
  }
  GameRandom& set_weight_default(int value) {
    weight_default_ = value;
    return *this;
  }

 private:
  EGameRandomId id_;
  std::string name_;
  EGameRandomGroupType group_type_{};
  int weight_min_ = 0;
  int weight_max_ = 0;
  int weight_consume_ = 0;
  int weight_default_ = 0;
};

// The weighted choices.
class GameRandomTbl : public StaticTable<GameRandom, EGameRandomId> {
 public:
  GameRandomTbl() : StaticTable("ClassID") {}

  static GameRandomTbl& SharedGameRandomTbl();

  const GameRandom* game_random(EGameRandomId id) const { return Find(id); }
  const Rows& game_random_tbl() const { return rows(); }
  int game_random_tbl_size() const { return size(); }
};
