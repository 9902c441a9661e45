/*
 * Holds reward bundles as two parallel lists: the count at a position belongs to the booster id at
 * the same position. The load fills both lists through the mutable views, and readers then ask by
 * index or search for an id first and use the index it gives. The table finds a bundle by id and
 * hands it out as const.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/ERewardType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A reward bundle: what an economy entry produces, and boosters with a count each.
class StaticReward : public engine::Ref, public RecordFactory<StaticReward> {
 public:
  explicit StaticReward(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EGameEconomyId economy_id() const { return economy_id_; }
  // The load fills these two; readers copy the views that end in _const.
  std::vector<int>& reward_props_ids() { return reward_props_ids_; }
  const std::vector<int>& reward_props_ids_const() const { return reward_props_ids_; }
  std::vector<int>& reward_props_num() { return reward_props_num_; }
  const std::vector<int>& reward_props_num_const() const { return reward_props_num_; }

  int reward_props_size() const { return SizeOf(reward_props_ids_); }
  int reward_prop_id(int index) const { return ItemOrNone(reward_props_ids_, index); }
  // The length passed along is that of the id list, not of the count list, because an index is a
  // position among the ids: with ids {5, 8} the positions are 0 and 1.
  int reward_prop_num(int index) const { return ItemAt(reward_props_num_, index, reward_props_size()); }
  // -1 when absent.
  int reward_prop_index(int prop_id) const;

  StaticReward& set_sub_type(ERewardType value) {
    sub_type_ = value;
    return *this;
  }
  StaticReward& set_economy_id(EGameEconomyId value) {
    economy_id_ = value;
    return *this;
  }

 private:
  // Set by the constructor alone; Read does not touch it.
  int id_;
  ERewardType sub_type_{};
  EGameEconomyId economy_id_{};
  std::vector<int> reward_props_ids_;
  std::vector<int> reward_props_num_;
};

// Every reward bundle of the game.
class StaticRewardTbl : public StaticTable<StaticReward> {
 public:
  static StaticRewardTbl& SharedStaticRewardTbl();

  const StaticReward* static_reward(int id) const { return Find(id); }
  const Rows& static_reward_tbl() const { return rows(); }
  int static_reward_tbl_size() const { return size(); }
};
