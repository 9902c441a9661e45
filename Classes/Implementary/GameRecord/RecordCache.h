#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Enums/ERecordType.h"

// The value of one record while it waits to be written. Only the field of its own type is set.
struct RecordCache {
  RecordCache() = default;
  explicit RecordCache(bool value) : cache_type(ERecordType::kBool), bool_cache(value) {}
  explicit RecordCache(int value) : cache_type(ERecordType::kInt), int_cache(value) {}
  explicit RecordCache(float value) : cache_type(ERecordType::kFloat), float_cache(value) {}
  explicit RecordCache(std::string value) : cache_type(ERecordType::kString), string_cache(std::move(value)) {}

  bool is_cache_type_bool() const { return cache_type == ERecordType::kBool; }
  bool is_cache_type_int() const { return cache_type == ERecordType::kInt; }
  bool is_cache_type_float() const { return cache_type == ERecordType::kFloat; }
  bool is_cache_type_string() const { return cache_type == ERecordType::kString; }

  // These compare the types, not the values.
  bool operator==(const RecordCache& other) const { return cache_type == other.cache_type; }
  bool operator<(const RecordCache& other) const { return cache_type < other.cache_type; }

  ERecordType cache_type = ERecordType::kNone;
  std::string string_cache;
  int int_cache = 0;
  bool bool_cache = false;
  float float_cache = 0;
};
