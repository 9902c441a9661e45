#pragma once

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One level of the piggy bank.
class PiggyGrade : public engine::Ref, public RecordFactory<PiggyGrade> {
 public:
  explicit PiggyGrade(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // The product that cashes it; that product's gems are its capacity.
  int purchase_id() const { return purchase_id_; }
  // Gems gained for each level passed.
  int level_gem() const { return level_gem_; }
  // Gems it must hold before it can be bought.
  int limit_gem() const { return limit_gem_; }

  PiggyGrade& set_purchase_id(int value) {
    purchase_id_ = value;
    return *this;
  }
  PiggyGrade& set_level_gem(int value) {
    level_gem_ = value;
    return *this;
  }
  PiggyGrade& set_limit_gem(int value) {
    limit_gem_ = value;
    return *this;
  }

 private:
  int id_;
  int purchase_id_ = 0;
  int level_gem_ = 0;
  int limit_gem_ = 0;
};

// The piggy-bank levels, from 1 without gaps.
class PiggyGradeTbl : public StaticTable<PiggyGrade> {
 public:
  static PiggyGradeTbl& SharedPiggyGradeTbl();

  const PiggyGrade* piggy_grade(int id) const { return Find(id); }
  const Rows& piggy_grade_tbl() const { return rows(); }
  int piggy_grade_tbl_size() const { return size(); }

  int GetPiggyGradeMax() const { return size(); }
};
