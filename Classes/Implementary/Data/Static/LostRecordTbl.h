#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// Progress to restore for one player, once for each version.
class LostRecord : public StaticEvent, public RecordFactory<LostRecord> {
 public:
  explicit LostRecord(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  // The least game version that may restore it.
  int version_num() const { return version_num_; }
  // A remote user id or an e-mail address.
  const std::string& uid() const { return uid_; }
  int level_progress_id() const { return level_progress_id_; }
  int cur_coin() const { return cur_coin_; }
  int cur_gem() const { return cur_gem_; }

  LostRecord& set_version_num(int value) {
    version_num_ = value;
    return *this;
  }
  LostRecord& set_uid(std::string value) {
    uid_ = std::move(value);
    return *this;
  }
  LostRecord& set_level_progress_id(int value) {
    level_progress_id_ = value;
    return *this;
  }
  LostRecord& set_cur_coin(int value) {
    cur_coin_ = value;
    return *this;
  }
  LostRecord& set_cur_gem(int value) {
    cur_gem_ = value;
    return *this;
  }

 private:
  int id_;
  int version_num_ = 0;
  std::string uid_;
  int level_progress_id_ = 0;
  int cur_coin_ = 0;
  int cur_gem_ = 0;
};

// Progress that support restores. The rows come from an online parameter.
class LostRecordTbl : public StaticTable<LostRecord> {
 public:
  static LostRecordTbl& SharedLostRecordTbl();

  const LostRecord* lost_record(int id) const { return Find(id); }
  const Rows& lost_records() const { return rows(); }
  int lost_records_size() const { return size(); }

  // Replaces the rows that are there.
  bool Load();
  // The player's first record that this version may restore and that is not among the versions restored.
  const LostRecord* CheckLostRecord(const std::string& uid, int version, const std::vector<int>& restored) const;
  const LostRecord* GetLostRecordForUid(const std::string& uid) const;
};
