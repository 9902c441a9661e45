#pragma once

#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One tuning number.
class Constant : public engine::Ref, public RecordFactory<Constant, EConstantID> {
 public:
  explicit Constant(EConstantID id) : id_(id) {}

  void Read(RowReader& row);

  EConstantID id() const { return id_; }
  float value() const { return value_; }

  Constant& set_value(float value) {
    value_ = value;
    return *this;
  }

 private:
  EConstantID id_;
  float value_ = 0;
};

// The game's tuning numbers. One that is missing reads as 0.
class ConstantTbl : public StaticTable<Constant, EConstantID> {
 public:
  static ConstantTbl& SharedConstantTbl();

  const Constant* constant(EConstantID id) const { return Find(id); }
  const Rows& constants() const { return rows(); }

  // Cut toward zero.
  int constant_value(EConstantID id) const { return static_cast<int>(constant_value_float(id)); }
  float constant_value_float(EConstantID id) const;
};
