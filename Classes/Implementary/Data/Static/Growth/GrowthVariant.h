#pragma once

#include <vector>

#include "Engine/Base/Ref.h"

// The base of the sample, label, strategy and solution records. Several rows may be variants of one typed id; those
// that the player's area reaches are flagged as used at start-up.
class GrowthVariant : public engine::Ref {
 public:
  bool is_used() const { return is_used_; }

 protected:
  void MarkUsed() { is_used_ = true; }

  // The settings that can be overridden remotely lengthen their lists rather than replace them.
  template <class T>
  static void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
  }

 private:
  bool is_used_ = false;
};

// Among the rows that pass the test: the first used one after the first, else the first.
template <class Rows, class Test>
auto FindUsedVariant(const Rows& rows, const Test& matches) -> decltype(rows.begin()->second.get()) {
  decltype(rows.begin()->second.get()) first = nullptr;
  for (const auto& [id, row] : rows) {
    if (!matches(*row)) continue;
    if (first && row->is_used()) return row.get();
    if (!first) first = row.get();
  }
  return first;
}
