#pragma once

#include <functional>
#include <optional>
#include <vector>

enum class ERecordId : int;

// How far one row of a support table has been delivered.
struct DeliveryInfo {
  int id = 0;
  int index = -1;  // of the last entry delivered
};
using OrderInfo = DeliveryInfo;
using RedeemInfo = DeliveryInfo;

// Remembers what customer support's lost orders or redeem gifts have already handed over, so that each
// entry of a row is given once. A row's `entries` are its product or reward ids.
class DeliveryProgress {
 public:
  explicit DeliveryProgress(ERecordId record) : record_(record) {}

  void Read();
  void Save() const;

  const DeliveryInfo* Find(int row_id) const;
  // Whether the row has entries left. A row met for the first time is recorded and counts as due even when its list
  // is empty, so that check finds nothing to deliver and stops there; the next one passes it.
  bool IsDue(int row_id, const std::vector<int>& entries);
  // The first of `rows` that has entries left; `entries_of` gives a row's entries.
  template <typename Row, typename Entries>
  const Row* FindDue(const std::vector<const Row*>& rows, Entries entries_of) {
    for (const Row* row : rows) {
      if (IsDue(row->id(), std::invoke(entries_of, row))) return row;
    }
    return nullptr;
  }
  std::optional<int> Next(int row_id, const std::vector<int>& entries) const;
  // Marks `entry` delivered; false unless it is the next one.
  bool Fulfil(int row_id, const std::vector<int>& entries, int entry);

 private:
  ERecordId record_;
  std::vector<DeliveryInfo> rows_;
};
