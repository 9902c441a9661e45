#pragma once

#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One level of the cake producer.
class CakeGrade : public engine::Ref, public RecordFactory<CakeGrade> {
 public:
  explicit CakeGrade(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // Cakes in one batch.
  int get() const { return get_; }
  // The stock at which it stops.
  int max() const { return max_; }
  // Seconds between batches.
  int reward_duration() const { return reward_duration_; }
  // Its gems are the price of this level.
  EGameEconomyId economy_id() const { return economy_id_; }

  CakeGrade& set_get(int value) {
    get_ = value;
    return *this;
  }
  CakeGrade& set_max(int value) {
    max_ = value;
    return *this;
  }
  CakeGrade& set_reward_duration(int value) {
    reward_duration_ = value;
    return *this;
  }
  CakeGrade& set_economy_id(EGameEconomyId value) {
    economy_id_ = value;
    return *this;
  }

 private:
  int id_;
  int get_ = 0;
  int max_ = 0;
  int reward_duration_ = 0;
  EGameEconomyId economy_id_{};
};

// The cake levels, from 1 without gaps.
class CakeGradeTbl : public StaticTable<CakeGrade> {
 public:
  static CakeGradeTbl& SharedCakeGradeTbl();

  int cake_grade_size() const { return size(); }

  const CakeGrade* cake_grade(int level) const;
};
