/*
 * Describes stored player records: under an id, a storage name, a type and whether upload is
 * allowed. Read fills a record from its table row through the chaining setters, while the id is
 * fixed at construction and has no setter. The shared table offers lookup by id and the whole set
 * of rows.
 */
#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/ERecordType.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// Where and how one player record is stored.
class Record : public engine::Ref, public RecordFactory<Record, ERecordId> {
 public:
  explicit Record(ERecordId id) : id_(id) {}

  void Read(RowReader& row);

  ERecordId id() const { return id_; }
  // The key on the device and in the remote database.
  const std::string& name() const { return name_; }
  ERecordType type() const { return type_; }
  bool allow_upload() const { return allow_upload_; }

  Record& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  Record& set_type(ERecordType value) {
    type_ = value;
    return *this;
  }
  Record& set_allow_upload(bool value) {
    allow_upload_ = value;
    return *this;
  }

 private:
  ERecordId id_;
  std::string name_;
  ERecordType type_{};
  bool allow_upload_ = false;
};

// The catalogue of stored player records.
class RecordTbl : public StaticTable<Record, ERecordId> {
 public:
  static RecordTbl& SharedRecordTbl();

  const Rows& records() const { return rows(); }
  int records_size() const { return size(); }

  // kNone stands for no record, so it gives null without a lookup, even if a row carried that id.
  const Record* record(ERecordId id) const { return id == ERecordId::kNone ? nullptr : Find(id); }
};
