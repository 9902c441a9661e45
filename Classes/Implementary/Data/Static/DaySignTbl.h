#pragma once

#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One day of the sign-in week.
class DaySign : public engine::Ref, public RecordFactory<DaySign> {
 public:
  explicit DaySign(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EStringId name_id() const { return name_id_; }
  int reward_id() const { return reward_id_; }

  DaySign& set_name_id(EStringId value) {
    name_id_ = value;
    return *this;
  }
  DaySign& set_reward_id(int value) {
    reward_id_ = value;
    return *this;
  }

 private:
  int id_;
  EStringId name_id_{};
  int reward_id_ = 0;
};

// The sign-in days 1 to 7.
class DaySignTbl : public StaticTable<DaySign> {
 public:
  static DaySignTbl& SharedDaysSignTbl();

  const DaySign* day_sign(int id) const { return Find(id); }
  const Rows& days_sign() const { return rows(); }
  int days_sign_size() const { return size(); }
};
