#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>
#include <vector>

#include "Engine/Base/Random.h"

// Questions to a list of borrowed pointers. A test or a measure is a function of one pointer, or a member function.
// Finding nothing gives null or -1.

template <typename List, typename Test>
auto FindFirst(const List& items, Test test) {
  const auto found = std::ranges::find_if(items, test);
  return found == items.end() ? nullptr : *found;
}

template <typename T, typename Test>
T* FindLast(const std::vector<T*>& items, Test test) {
  const auto found = std::ranges::find_if(items.rbegin(), items.rend(), test);
  return found == items.rend() ? nullptr : *found;
}

template <typename List, typename Test>
int FindIndex(const List& items, Test test) {
  const auto found = std::ranges::find_if(items, test);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <typename List, typename Test>
auto Filter(const List& items, Test test) {
  std::vector<std::ranges::range_value_t<List>> passed;
  std::ranges::copy_if(items, std::back_inserter(passed), test);
  return passed;
}

// The items before the first one that fails.
template <typename T, typename Test>
std::vector<T*> Leading(std::vector<T*> items, Test test) {
  items.erase(std::ranges::find_if_not(items, test), items.end());
  return items;
}

// What `lookup` gives for each item, without the nulls.
template <typename List, typename Lookup>
auto LookUpAll(const List& items, Lookup lookup) {
  std::vector<std::invoke_result_t<Lookup, std::ranges::range_value_t<List>>> found;
  for (const auto& item : items) {
    if (auto* result = std::invoke(lookup, item)) found.push_back(result);
  }
  return found;
}

template <typename List, typename Measure>
int SumOf(const List& items, Measure measure) {
  int sum = 0;
  for (const auto& item : items) sum += std::invoke(measure, item);
  return sum;
}

template <typename List, typename Test>
int CountOf(const List& items, Test test) {
  return static_cast<int>(std::ranges::count_if(items, test));
}

// Runs `action` on every item, whatever it answered before; returns whether it ever answered true.
template <typename List, typename Action>
bool DoForAll(const List& items, Action action) {
  bool any = false;
  for (const auto& item : items) any = std::invoke(action, item) || any;
  return any;
}

template <typename T>
T* AtOrNull(const std::vector<T*>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

// The last item stands for every index that has none of its own.
template <typename T, size_t N>
T AtOrLast(const std::array<T, N>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? items[index] : items.back();
}

// Null, or 0, for an empty list.
template <typename T>
T PickAtRandom(const std::vector<T>& items) {
  return items.empty() ? T{} : items[engine::Random::Int(0, static_cast<int>(items.size()) - 1)];
}
