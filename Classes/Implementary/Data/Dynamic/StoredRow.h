#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Base/Geometry.h"

class Fields;
enum class ERecordId : int;

// One row of a stored record. Fields are read in the order they were written; a row from an older build may be
// shorter, and then the variables that it has no field for keep their values.
class StoredRow {
 public:
  using Rows = std::vector<StoredRow>;

  explicit StoredRow(std::vector<std::string> fields = {}) : fields_(std::move(fields)) {}

  template <typename... Fields>
  static StoredRow Of(const Fields&... fields) {
    return StoredRow({Encode(fields)...});
  }

  // A record that is one row, "{a,b}".
  static StoredRow Parse(std::string_view text);
  static StoredRow Load(ERecordId record);
  void Save(ERecordId record) const;

  // A record that is a list of rows, "[{a,b}.{c,d}]".
  static Rows ParseAll(std::string_view text);
  static Rows LoadAll(ERecordId record);
  static void SaveAll(ERecordId record, const Rows& rows);

  // A record that holds one text for each entity, in their order, "[text.text]"; each entity reads and writes its own.
  static std::vector<std::string> LoadTexts(ERecordId record);
  static void SaveTexts(ERecordId record, const std::vector<std::string>& texts);

  // Compares a remote copy of such a record with the local one, row by row in their order. The remote one is ahead when
  // it has more rows or a longer row, or when `is_ahead` says so of a pair of rows, whose ids have been skipped; an
  // empty local record is behind any remote text, and an empty remote text is ahead of nothing.
  static bool IsRemoteAhead(ERecordId record, std::string_view remote, int old_size,
                            const std::function<bool(StoredRow& local, StoredRow& remote)>& is_ahead);

  // A record that is one row of any number of integers. Loading an absent one leaves `values` alone.
  static void LoadInts(ERecordId record, std::vector<int>& values);
  static void SaveInts(ERecordId record, const std::vector<int>& values);

  // Reads the next fields; returns whether the row had them all.
  template <typename... Fields>
  bool Read(Fields&... fields) {
    return (ReadOne(fields) && ...);
  }

  // Older builds wrote rows of at most `old_size` fields and no id; such a row belongs to its position, counted from 1.
  int ReadId(int old_size, int position);

  int size() const { return static_cast<int>(fields_.size()); }
  bool empty() const { return fields_.empty(); }
  const std::vector<std::string>& fields() const { return fields_; }

 private:
  static std::string Encode(const std::string& value) { return value; }
  static std::string Encode(bool value);
  static std::string Encode(int value) { return std::to_string(value); }
  static std::string Encode(std::int64_t value) { return std::to_string(value); }
  static std::string Encode(engine::Vec2 value);
  template <typename Enum>
  requires std::is_enum_v<Enum>
  static std::string Encode(Enum value) { return Encode(static_cast<int>(value)); }

  static void Decode(const std::string& text, std::string& value) { value = text; }
  static void Decode(const std::string& text, bool& value);
  static void Decode(const std::string& text, int& value);
  static void Decode(const std::string& text, std::int64_t& value);
  static void Decode(const std::string& text, engine::Vec2& value);
  template <typename Enum>
  requires std::is_enum_v<Enum>
  static void Decode(const std::string& text, Enum& value) {
    int number = 0;
    Decode(text, number);
    value = static_cast<Enum>(number);
  }

  template <typename Field>
  bool ReadOne(Field& field) {
    if (next_ >= fields_.size()) return false;
    Decode(fields_[next_++], field);
    return true;
  }

  std::vector<std::string> fields_;
  size_t next_ = 0;
};
