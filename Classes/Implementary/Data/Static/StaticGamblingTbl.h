#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/EGamblingGroupIndex.h"
#include "Classes/Implementary/Data/Enums/EGamblingGroupType.h"
#include "Classes/Implementary/Data/Enums/EGamblingSubType.h"
#include "Classes/Implementary/Data/Enums/EGamblingWeightType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One prize of the lucky draw.
class StaticGambling : public engine::Ref, public RecordFactory<StaticGambling> {
 public:
  explicit StaticGambling(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  EGamblingSubType sub_type() const { return sub_type_; }
  // The symbols that show it.
  const std::vector<EGamblingGroupType>& group_types() const { return group_types_; }
  const std::vector<int>& gamebling_weights() const { return gamebling_weights_; }
  // With none, the prize is one of the redirected rows, whose ids follow this row's.
  EGameEconomyId economy_id() const { return economy_id_; }

  EGamblingGroupType group_type(EGamblingGroupIndex index) const {
    return ItemAt(group_types_, index, kGamblingRowLength);
  }
  int gamebling_weight(EGamblingWeightType tier) const { return ItemAt(gamebling_weights_, tier, kGamblingTierCount); }

  StaticGambling& set_sub_type(EGamblingSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticGambling& set_economy_id(EGameEconomyId value) {
    economy_id_ = value;
    return *this;
  }

 private:
  int id_;
  EGamblingSubType sub_type_{};
  std::vector<EGamblingGroupType> group_types_;
  std::vector<int> gamebling_weights_;
  EGameEconomyId economy_id_{};
};

// The lucky draw.
class StaticGamblingTbl : public StaticTable<StaticGambling> {
 public:
  static StaticGamblingTbl& SharedStaticGamblingTbl();

  const StaticGambling* static_gambling(int id) const { return Find(id); }
  const Rows& static_gamblings() const { return rows(); }
  int static_gamblings_size() const { return size(); }

  void GetTypeGambling(EGamblingSubType type, std::vector<const StaticGambling*>& out) const;
  int GetTypeGamblingNum(EGamblingSubType type) const;
  // 0 when nothing can be drawn.
  int GetRandomGamblingID(EGamblingWeightType tier) const;
  // The row's symbols in a random order. An id without a row leaves `groups` alone.
  void GetGamblingGroupRandom(int id, std::vector<EGamblingGroupType>& groups) const;
  // Both of the above.
  int GetRandomGambling(EGamblingWeightType tier, std::vector<EGamblingGroupType>& groups) const;
  // Appends the indices of the five symbol pictures, beginning with this symbol's.
  static void GetGablingResIndex(EGamblingGroupType group, std::vector<int>& indices);
};
