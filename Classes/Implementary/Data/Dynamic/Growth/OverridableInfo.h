#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Data/Static/RowReader.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"

// A saved override is "+field*field*...-". A field may hold a "-" itself, so only the last character closes it.
std::vector<std::string> SplitOnlineEntry(const std::string& entry);
std::string JoinOnlineEntry(const std::vector<std::string>& fields);

// The base of samples, labels, strategies and solutions: a table row whose settings can be overridden remotely.
// The override is a second record of the row's class, which holds nothing but those settings.
template <class StaticRow>
class OverridableInfo : public engine::Ref {
 public:
  using Row = StaticRow;

  bool is_online() const { return is_online_; }
  // Puts the override in force, with its settings as they were last set (zero or empty before), or the row back.
  void set_is_online(bool online) {
    if (online) Override();
    is_online_ = online;
  }

  // Each sets the single values of the override and lengthens its lists. An entry with fewer fields than its row
  // needs is ignored.
  void ReadOnline(RowReader& remote_row) {
    Override().ReadSettings(remote_row);
    is_online_ = true;
  }
  void ReadOnline(const std::string& entry) {
    const std::vector<std::string> fields = SplitOnlineEntry(entry);
    if (fields.size() < Row::kEntryFields) return;
    Override().ReadEntry(fields);
    is_online_ = true;
  }
  // A record without an override is saved as an entry with no fields, which reading ignores, so that it goes on
  // with its shipped row. Empty settings would read back as an override that leaves a label no conditions and no
  // strategies; the row's own values would read back as one that holds the old row over a table that an update
  // has changed since.
  std::string SaveOnline() const {
    return JoinOnlineEntry(is_online() ? online_->ToEntry() : std::vector<std::string>());
  }

 protected:
  // A missing row is told with the message, at the caller's place.
  bool SetRow(const Row* row, std::string_view missing_message,
              std::source_location where = std::source_location::current()) {
    row_ = row;
    return engine::Verify(row, missing_message, where);
  }
  const Row& row() const { return *row_; }
  // The record whose settings are in force.
  const Row& real() const { return is_online() ? *online_ : *row_; }
  // The override's settings, made on first use; setting them does not put them in force.
  Row& Override() {
    if (!online_) online_ = Row::Create(row_->cls_id());
    return *online_;
  }

 private:
  const Row* row_ = nullptr;
  engine::RefPtr<Row> online_;
  bool is_online_ = false;
};
