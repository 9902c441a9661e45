#pragma once

#include <numeric>
#include <source_location>
#include <vector>

#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

// Reading the list cells of static records. Remote overlays can leave any list too short, so none of these ever reads
// outside one: an item that is not there is 0 or empty. An index may be a number or an enumerator.

template <class T>
int SizeOf(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}

inline int Sum(const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }

// The sum of the items from the first up to and including `last`.
inline int SumThrough(const std::vector<int>& list, int last) {
  int sum = 0;
  for (int i = 0; i <= last && i < SizeOf(list); ++i) sum += list[i];
  return sum;
}

template <class T, class Index>
const T& ItemOrNone(const std::vector<T>& list, Index index) {
  static const T kNone{};
  return ToInt(index) >= 0 && ToInt(index) < SizeOf(list) ? list[ToInt(index)] : kNone;
}

// Asserts, by the caller's place alone, that the index is below `count`, which is what the record says the list's
// length should be.
template <class T, class Index>
const T& ItemAt(const std::vector<T>& list, Index index, int count,
                std::source_location where = std::source_location::current()) {
  const bool inside = engine::Verify(ToInt(index) >= 0 && ToInt(index) < count, {}, where);
  return ItemOrNone(list, inside ? ToInt(index) : -1);
}

template <class T, class Index>
const T& ItemAt(const std::vector<T>& list, Index index, std::source_location where = std::source_location::current()) {
  return ItemAt(list, index, SizeOf(list), where);
}

// The same, with `none` for an item that is not there.
template <class T>
T ItemAtOr(const std::vector<T>& list, int index, int count, T none,
           std::source_location where = std::source_location::current()) {
  const bool inside = engine::Verify(index >= 0 && index < count, {}, where);
  return inside && index < SizeOf(list) ? list[index] : none;
}
