#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "Classes/Implementary/Data/Static/StaticEvent.h"

// The events that a monster or prop lists in up to two table rows, read by their enumeration. Each entry is an event's
// id followed by its parameters, so parameter n is element n. Missing rows list nothing.
template <typename EEvent>
class EventList {
 public:
  static constexpr int kAbsent = -1;

  explicit EventList(const StaticEvent* row = nullptr, const StaticEvent* fallback = nullptr) : rows_{row, fallback} {}

  static int At(const std::vector<int>& entry, int n) { return n >= 0 && n < std::ssize(entry) ? entry[n] : kAbsent; }

  // Every entry of the event, from the first row that has any.
  std::vector<std::vector<int>> Entries(EEvent event) const {
    const StaticEvent* row = RowWith(event);
    return row ? row->GetEvents(static_cast<int>(event)) : std::vector<std::vector<int>>();
  }
  bool Has(EEvent event) const { return RowWith(event) != nullptr; }
  // Of the first entry.
  std::vector<int> Params(EEvent event) const {
    const auto entries = Entries(event);
    return entries.empty() ? std::vector<int>() : std::vector<int>(entries[0].begin() + 1, entries[0].end());
  }
  int Param(EEvent event, int n = 1) const { return At(Params(event), n - 1); }
  // Parameter n of every entry.
  std::vector<int> EveryParam(EEvent event, int n = 1) const {
    std::vector<int> values;
    for (const std::vector<int>& entry : Entries(event)) values.push_back(At(entry, n));
    return values;
  }
  // Whether some entry's first parameter is `id`.
  bool Names(EEvent event, int id) const { return std::ranges::count(EveryParam(event), id) > 0; }

 private:
  const StaticEvent* RowWith(EEvent event) const {
    for (const StaticEvent* row : rows_) {
      if (row && row->ExistEventId(static_cast<int>(event))) return row;
    }
    return nullptr;
  }

  std::array<const StaticEvent*, 2> rows_;
};
