#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// An ordered list of callback records that its own callbacks may change: a record added during a pass waits for the
// next one, and a record removed during a pass is not called.
template <class Record>
class CallbackList {
 public:
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Record& operator[](size_t index) const { return entries_[index]->record; }

  // A record that is not ready is dropped.
  void Add(const Record& record) {
    if (record.Ready()) entries_.push_back(std::make_shared<Entry>(Entry{record}));
  }

  template <class Predicate>
  void RemoveIf(const Predicate& matches) {
    for (const auto& entry : entries_) entry->removed = matches(entry->record);
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
  }

  void RemoveTarget(const void* target) {
    RemoveIf([target](const Record& record) { return record.target == target; });
  }

  void Clear() {
    RemoveIf([](const Record&) { return true; });
  }

  template <class Visitor>
  void Run(const Visitor& visit) const {
    const auto pass = entries_;
    for (const auto& entry : pass) {
      if (!entry->removed) visit(entry->record);
    }
  }

 private:
  struct Entry {
    Record record;
    bool removed = false;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};
