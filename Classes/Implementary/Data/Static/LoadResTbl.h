#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/ELoadResType.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One item of a loading list.
class LoadRes : public engine::Ref, public RecordFactory<LoadRes> {
 public:
  explicit LoadRes(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  ELoadResType type() const { return type_; }
  // A path, or for audio and pictures a list of ids.
  const std::string& file() const { return file_; }

  // The label under which analytics count the item.
  std::string res_type_name() const;

  LoadRes& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  LoadRes& set_type(ELoadResType value) {
    type_ = value;
    return *this;
  }
  LoadRes& set_file(std::string value) {
    file_ = std::move(value);
    return *this;
  }

 private:
  int id_;
  std::string name_;
  ELoadResType type_{};
  std::string file_;
};

// What the loading screen can load and unload.
class LoadResTbl : public StaticTable<LoadRes> {
 public:
  static LoadResTbl& SharedLoadResTbl();

  const LoadRes* load_res(int id) const { return Find(id); }
  const Rows& load_res_tbl() const { return rows(); }
};
