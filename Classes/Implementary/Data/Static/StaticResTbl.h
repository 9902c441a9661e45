#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One picture.
class StaticRes : public engine::Ref, public RecordFactory<StaticRes, EResId> {
 public:
  explicit StaticRes(EResId id) : id_(id) {}

  void Read(RowReader& row);

  EResId id() const { return id_; }
  const std::string& res_file() const { return res_file_; }
  // 0 for a file, 1 for a frame of a sprite sheet.
  int res_type() const { return res_type_; }
  // A second picture that is drawn with this one.
  EResId relevancy_id() const { return relevancy_id_; }

  bool is_relevancy_id() const { return relevancy_id_ != EResId{}; }
  const StaticRes* relevancy_res() const;

  StaticRes& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  StaticRes& set_res_file(std::string value) {
    res_file_ = std::move(value);
    return *this;
  }
  StaticRes& set_res_type(int value) {
    res_type_ = value;
    return *this;
  }
  StaticRes& set_relevancy_id(EResId value) {
    relevancy_id_ = value;
    return *this;
  }

 private:
  EResId id_;
  std::string name_;
  std::string res_file_;
  int res_type_ = 0;
  EResId relevancy_id_{};
};

// The pictures that code and other tables name by id.
class StaticResTbl : public StaticTable<StaticRes, EResId> {
 public:
  static StaticResTbl& SharedStaticResTbl();

  const StaticRes* static_res(EResId id) const { return Find(id); }
  const Rows& static_res_tbl() const { return rows(); }
};
