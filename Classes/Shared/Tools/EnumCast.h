#pragma once

#include <type_traits>
#include <vector>

// The number that stands for an enumerator in tables, records and logs.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) { return static_cast<int>(value); }

// Lets generic code take ids that are plain numbers as well.
constexpr int ToInt(int value) { return value; }

template <class Enum>
std::vector<int> ToInts(const std::vector<Enum>& values) {
  std::vector<int> numbers;
  numbers.reserve(values.size());
  for (const Enum value : values) numbers.push_back(ToInt(value));
  return numbers;
}
