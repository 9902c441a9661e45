#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

// Reads the cells of one row of a table, checking each. A cell that is missing or of the wrong type reads as 0 or
// empty and spoils the row: the first such cell is logged with file, row and key, and the table skips the row.
// Given a fallback, a getter takes its key to be optional.
class RowReader {
 public:
  using Ints = std::vector<int>;

  // Visits each element of an array. Any other root has no rows. `source` names the file in log lines.
  static void ForEachRow(const rapidjson::Value& root, std::string_view source,
                         const std::function<void(RowReader&)>& visit);

  RowReader(const rapidjson::Value& row, std::string_view source, int index);

  bool ok() const { return ok_; }
  bool Has(std::string_view key);
  // A key that the row must carry though nothing reads it; its cell may hold anything.
  void Skip(std::string_view key);

  int Int(std::string_view key);
  float Float(std::string_view key);
  // Cells hold 0 for true.
  bool Bool(std::string_view key) { return Int(key) == 0; }
  std::string Text(std::string_view key) { return std::string(View(key)); }
  engine::Rect Rect(std::string_view key);
  engine::Color Color(std::string_view key);
  // "{a,b}".
  std::vector<std::string> Texts(std::string_view key);
  // "[{(1;2),(3)}.{(4)}]".
  std::vector<std::vector<Ints>> Groups(std::string_view key);

  template <class E>
  E Enum(std::string_view key) {
    return static_cast<E>(Int(key));
  }

  // "{1,2}", as numbers or enumerators.
  template <class T>
  std::vector<T> List(std::string_view key) {
    return Convert<T>(IntList(key));
  }

  // "[{1,2}.{3}]".
  template <class T>
  std::vector<std::vector<T>> Rows(std::string_view key) {
    std::vector<std::vector<T>> rows;
    for (Ints& row : IntRows(key)) rows.push_back(Convert<T>(std::move(row)));
    return rows;
  }

  int Int(std::string_view key, int fallback) { return Has(key) ? Int(key) : fallback; }
  bool Bool(std::string_view key, bool fallback) { return Has(key) ? Bool(key) : fallback; }
  std::string Text(std::string_view key, const std::string& fallback) { return Has(key) ? Text(key) : fallback; }
  engine::Color Color(std::string_view key, engine::Color fallback) { return Has(key) ? Color(key) : fallback; }

  template <class E>
  E Enum(std::string_view key, E fallback) {
    return Has(key) ? Enum<E>(key) : fallback;
  }

  template <class T>
  std::vector<T> List(std::string_view key, const std::vector<T>& fallback) {
    return Has(key) ? List<T>(key) : fallback;
  }

  template <class T>
  std::vector<std::vector<T>> Rows(std::string_view key, const std::vector<std::vector<T>>& fallback) {
    return Has(key) ? Rows<T>(key) : fallback;
  }

 private:
  template <class T>
  static std::vector<T> Convert(Ints numbers) {
    if constexpr (std::is_same_v<T, int>) {
      return numbers;
    } else {
      std::vector<T> items;
      items.reserve(numbers.size());
      for (const int number : numbers) items.push_back(static_cast<T>(number));
      return items;
    }
  }

  const rapidjson::Value* Find(std::string_view key);
  void Reject(std::string_view key, std::string_view wanted);
  std::string_view View(std::string_view key);
  Ints IntList(std::string_view key);
  std::vector<Ints> IntRows(std::string_view key);

  const rapidjson::Value& row_;
  std::string_view source_;
  int index_;
  // Where the last key was found. Cells are mostly read in the order of the file, so the search goes on from here.
  unsigned cursor_ = 0;
  bool ok_ = true;
};
