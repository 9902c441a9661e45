/*
 * Keeps shop items as records of ids, numbers and enum values; the name and icon are resolved on
 * request through other tables. The unlock type alone decides the is_source answers, so they need
 * no state besides the row. Read goes through the setters, and the table hands the finished
 * records out as const, which leaves only the getters to its users.
 */
#pragma once

#include <string>

#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/EShopItemLimitType.h"
#include "Classes/Implementary/Data/Enums/EShopItemUnlockType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// Declaring the class is enough here, since only a pointer to it is passed on; code that reads the
// icon's fields has to include the definition.
class StaticRes;

// Something to own, unlock or stack: one level of an ingredient, machine or decoration, a booster, or a store
// product's content.
class StaticShopItem : public engine::Ref, public RecordFactory<StaticShopItem, EShopItemId> {
 public:
  explicit StaticShopItem(EShopItemId id) : id_(id) {}

  void Read(RowReader& row);

  EShopItemId id() const { return id_; }
  EGameObjectType obj_type() const { return obj_type_; }
  EStringId name_id() const { return name_id_; }
  int obj_id() const { return obj_id_; }
  // The object's level, from 0.
  int obj_index() const { return obj_index_; }
  // The stack limit.
  int obj_overlap() const { return obj_overlap_; }
  EShopItemUnlockType unlock_type() const { return unlock_type_; }
  EShopItemLimitType limit_type() const { return limit_type_; }
  EGameEconomyId economy_id() const { return economy_id_; }
  EResId icon_tex_id() const { return icon_tex_id_; }

  // A limit of 2 is the first that stacks. Both 1 and the default 0 answer false, so a record that
  // was not read yet does not count as stackable.
  bool is_overlap() const { return obj_overlap_ > 1; }
  const std::string& name_str() const;
  const StaticRes* icon_static_res() const;

  bool is_source_from_default() const { return Is(EShopItemUnlockType::kDefault); }
  // Coins and gems only; an item bought in the competition is not included, see
  // is_source_from_shopping.
  bool is_source_from_gameshopping() const { return Is(EShopItemUnlockType::kCoin) || Is(EShopItemUnlockType::kGem); }
  bool is_source_from_boutiquegift() const { return Is(EShopItemUnlockType::kBoutiqueGift); }
  // Two unlock types share this answer, so a caller that must tell a level reward from a grade
  // reward has to look at unlock_type itself.
  bool is_source_from_levelreward() const {
    return Is(EShopItemUnlockType::kLevelReward) || Is(EShopItemUnlockType::kGradeReward);
  }
  bool is_source_from_wishreward() const { return Is(EShopItemUnlockType::kWishReward); }
  bool is_source_from_competitionshopping() const { return Is(EShopItemUnlockType::kCompetition); }
  bool is_source_from_paper() const { return Is(EShopItemUnlockType::kPaper); }
  // The widest of the shopping answers: kCoin, kGem and kCompetition all give true, while gifts,
  // rewards, papers and defaults give false.
  bool is_source_from_shopping() const { return is_source_from_gameshopping() || is_source_from_competitionshopping(); }

  StaticShopItem& set_obj_type(EGameObjectType value) {
    obj_type_ = value;
    return *this;
  }
  StaticShopItem& set_name_id(EStringId value) {
    name_id_ = value;
    return *this;
  }
  StaticShopItem& set_obj_id(int value) {
    obj_id_ = value;
    return *this;
  }
  StaticShopItem& set_obj_index(int value) {
    obj_index_ = value;
    return *this;
  }
  StaticShopItem& set_obj_overlap(int value) {
    obj_overlap_ = value;
    return *this;
  }
  StaticShopItem& set_unlock_type(EShopItemUnlockType value) {
    unlock_type_ = value;
    return *this;
  }
  StaticShopItem& set_limit_type(EShopItemLimitType value) {
    limit_type_ = value;
    return *this;
  }
  StaticShopItem& set_economy_id(EGameEconomyId value) {
    economy_id_ = value;
    return *this;
  }
  StaticShopItem& set_icon_tex_id(EResId value) {
    icon_tex_id_ = value;
    return *this;
  }

 private:
  // The is_source answers all come down to this comparison, so a new unlock type answers false to
  // each of them until one names it.
  bool Is(EShopItemUnlockType type) const { return unlock_type_ == type; }

  // The same id type is named in the bases of this class and of the table; changing it means
  // changing all of them together.
  EShopItemId id_;
  EGameObjectType obj_type_{};
  EStringId name_id_{};
  int obj_id_ = 0;
  int obj_index_ = 0;
  int obj_overlap_ = 0;
  EShopItemUnlockType unlock_type_{};
  EShopItemLimitType limit_type_{};
  EGameEconomyId economy_id_{};
  // Stays at the zero value, which means no icon, until the row is read.
  EResId icon_tex_id_{};
};

// The shop items.
class StaticShopTbl : public StaticTable<StaticShopItem, EShopItemId> {
 public:
  static StaticShopTbl& SharedStaticShopTbl();

  const StaticShopItem* static_shop_item(EShopItemId id) const { return Find(id); }
  const Rows& static_shop_tbl() const { return rows(); }
  int static_shopitems_size() const { return size(); }
};
