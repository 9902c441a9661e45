#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Data/Static/RowReader.h"
#include "Engine/Base/Ref.h"

// The records of one table in ascending id order. A record is made by its `Create(id)` and fills itself with
// `Read(RowReader&)`; a row that the reader rejects changes nothing.
template <class Record, class Id = int>
class RecordMap {
 public:
  using Rows = std::map<Id, engine::RefPtr<Record>>;

  // `key` is the column that holds the id.
  explicit RecordMap(std::string_view key = "ID") : key_(key) {}

  // A row replaces the record that has its id.
  void Add(const rapidjson::Value& root, std::string_view source) {
    RowReader::ForEachRow(root, source, [this](RowReader& row) {
      const Id id = row.Enum<Id>(key_);
      if (auto record = ReadRecord(id, row)) rows_.insert_or_assign(rows_.end(), id, std::move(record));
    });
  }

  // A row changes the cells that it carries in the record that has its id, and adds no record.
  void Patch(const rapidjson::Value& root, std::string_view source) {
    RowReader::ForEachRow(root, source, [this](RowReader& row) {
      const Id id = row.Enum<Id>(key_);
      // The trial read keeps a bad cell from leaving the record half changed.
      if (Record* record = Find(id); record && ReadRecord(id, row)) record->Read(row);
    });
  }

  Record* Find(Id id) const {
    const auto found = rows_.find(id);
    return found == rows_.end() ? nullptr : found->second.get();
  }

  // The record with the lowest id that passes the test.
  template <class Test>
  const Record* FindIf(const Test& matches) const {
    for (const auto& [id, record] : rows_) {
      if (matches(*record)) return record.get();
    }
    return nullptr;
  }

  // Appends every record that passes the test; answers whether any did.
  template <class Test>
  bool Collect(const Test& matches, std::vector<const Record*>& out) const {
    const size_t before = out.size();
    for (const auto& [id, record] : rows_) {
      if (matches(*record)) out.push_back(record.get());
    }
    return out.size() > before;
  }

  const Rows& rows() const { return rows_; }
  Rows& rows() { return rows_; }
  int size() const { return static_cast<int>(rows_.size()); }
  void Clear() { rows_.clear(); }

 private:
  static engine::RefPtr<Record> ReadRecord(Id id, RowReader& row) {
    engine::RefPtr<Record> record = Record::Create(id);
    record->Read(row);
    if (!row.ok()) record.reset();
    return record;
  }

  std::string_view key_;
  Rows rows_;
};
