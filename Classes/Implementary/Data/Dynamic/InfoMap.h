#pragma once

#include <map>
#include <source_location>
#include <string_view>
#include <vector>

#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"

// Makes an auto-released entity of the player model over the table row `id`, or null when its Init fails. An Init
// whose entity cannot do without its row fails on a missing one; the others report it and go on.
template <typename Info>
Info* CreateInfo(int id) {
  Info* info = engine::Make<Info>();
  return info->Init(id) ? info : nullptr;
}

// The entities of one list, owned and kept in ascending order of their ids. `Id` is what the entity's Create takes:
// an int, or the id enumeration of its table.
template <typename Info, typename Id = int>
class InfoMap {
 public:
  // Makes one entity for each key of a table. One that cannot be made is told at the caller's place, with the
  // message when there is one.
  template <typename Rows>
  void Fill(const Rows& rows, std::string_view missing_message = {},
            std::source_location where = std::source_location::current()) {
    Clear();
    for (const auto& row : rows) Add(static_cast<int>(row.first), missing_message, where);
  }

  // Makes the entities 1 to `count`.
  void FillCount(int count, std::string_view missing_message = {},
                 std::source_location where = std::source_location::current()) {
    Clear();
    for (int id = 1; id <= count; ++id) Add(id, missing_message, where);
  }

  void Clear() {
    in_order_.clear();
    by_id_.clear();
  }

  Info* Find(int id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : found->second.get();
  }

  // Null outside the list.
  Info* At(int index) const { return index >= 0 && index < size() ? in_order_[index] : nullptr; }

  // The same, where an index outside the list is a mistake, logged by the caller's place.
  Info* Expect(int index, std::source_location where = std::source_location::current()) const {
    Info* info = At(index);
    engine::Verify(info, {}, where);
    return info;
  }

  int size() const { return static_cast<int>(in_order_.size()); }
  const std::vector<Info*>& all() const { return in_order_; }
  auto begin() const { return in_order_.begin(); }
  auto end() const { return in_order_.end(); }

 private:
  void Add(int id, std::string_view missing_message, std::source_location where) {
    Info* info = Info::Create(static_cast<Id>(id));
    if (!engine::Verify(info, missing_message, where)) return;
    by_id_.emplace(id, info);
    in_order_.push_back(info);
  }

  std::map<int, engine::RefPtr<Info>> by_id_;
  std::vector<Info*> in_order_;
};
