/*
 * Remembers for each row id how far its list of entries has been delivered, and keeps that in a
 * game record. Index -1 means nothing was delivered yet; Next looks one entry ahead, and Fulfil
 * moves the index on and saves.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/DeliveryProgress.h"

#include <algorithm>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Shared/Tools/Utils.h"

void DeliveryProgress::Read() {
  rows_.clear();
  std::vector<Utils::Ints> stored;
  Utils::SplitStringTo2dInt(Common::SharedRecord().GetRecord(record_, ""), stored);
  for (const Utils::Ints& row : stored) {
    // A row cut short would be read past its end, and an index below -1 would deliver from before the list's start.
    if (row.size() >= 2) rows_.push_back({row[0], std::max(-1, row[1])});
  }
}

void DeliveryProgress::Save() const {
  std::vector<Utils::Ints> stored;
  stored.reserve(rows_.size());
  for (const DeliveryInfo& row : rows_) stored.push_back({row.id, row.index});
  Common::SharedRecord().SetRecord(record_, Utils::ToStringFromInt2dArray(stored));
}

const DeliveryInfo* DeliveryProgress::Find(int row_id) const {
  const auto found = std::ranges::find(rows_, row_id, &DeliveryInfo::id);
  return found == rows_.end() ? nullptr : &*found;
}

// Asking about an unknown row adds and saves it, so this call can change the record.
bool DeliveryProgress::IsDue(int row_id, const std::vector<int>& entries) {
  if (Find(row_id)) return Next(row_id, entries).has_value();
  rows_.push_back({.id = row_id});
  Save();
  return true;
}

std::optional<int> DeliveryProgress::Next(int row_id, const std::vector<int>& entries) const {
  const DeliveryInfo* row = Find(row_id);
  // std::ssize is signed, so an empty list gives -1 and compares correctly with index -1. With
  // three entries, index 1 yields entries[2] and index 2 yields nothing.
  if (!row || row->index >= std::ssize(entries) - 1) return std::nullopt;
  return entries[row->index + 1];
}

bool DeliveryProgress::Fulfil(int row_id, const std::vector<int>& entries, int entry) {
  // An empty optional differs from any entry, so past this check the row is known to exist.
  if (Next(row_id, entries) != entry) return false;
  ++std::ranges::find(rows_, row_id, &DeliveryInfo::id)->index;
  Save();
  return true;
}
