#pragma once

#include <string>
#include <string_view>

#include "Classes/Implementary/Data/Static/RecordMap.h"
#include "Classes/Implementary/Data/Static/StaticData.h"

// A table of static records, read from a JSON array of rows. Each table derives from this, exists once, and names its
// own lookups; a lookup of an id that is not there gives null.
template <class Record, class Id = int>
class StaticTable : public StaticData, protected RecordMap<Record, Id> {
 public:
  using typename RecordMap<Record, Id>::Rows;

  explicit StaticTable(std::string_view key = "ID") : RecordMap<Record, Id>(key) {}

  // Adds the file's rows to those that are there. False, with nothing changed, when the file is not JSON.
  bool Load(const std::string& path) { return LoadFile(path, false); }
  using RecordMap<Record, Id>::Clear;

 protected:
  bool LoadFile(const std::string& path, bool keep_document) {
    return ReadFile(
        path, [&](const rapidjson::Value& root) { this->Add(root, path); }, keep_document);
  }
};
