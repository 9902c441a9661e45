/*
 * Keeps the kitchen, unlocking and upgrade data that machines and ingredients have in common. The
 * length of the experience list decides how many levels an item has, and the shop item list is
 * read against that length. Single values have setters that can be chained, while the two lists
 * are filled by Read alone.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RowReader.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"

// What machines and ingredients share: their kitchen and unlocking level, on the main line and in each kind of party,
// and their upgrade levels. Lists have an entry for each level: an `index` counts from 0, a `level` from 1.
class StaticKitchenItem : public StaticEvent {
 public:
  explicit StaticKitchenItem(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  int chapter_id() const { return chapter_id_; }
  int party5_chapter_id() const { return party5_chapter_id_; }
  // This kind of party has a kitchen id of its own but no unlocking level here, unlike the other
  // two.
  int party5e_chapter_id() const { return party5e_chapter_id_; }
  int party9_chapter_id() const { return party9_chapter_id_; }
  EStringId name_id() const { return name_id_; }
  // The level that unlocks it; 0 for none.
  int condition_level_id() const { return condition_level_id_; }
  int party5_condition_level_id() const { return party5_condition_level_id_; }
  int party9_condition_level_id() const { return party9_condition_level_id_; }
  const std::vector<int>& get_exp() const { return get_exp_; }
  const std::vector<EShopItemId>& shop_item_ids() const { return shop_item_ids_; }
  // The same list as shop_item_ids(), by reference, so it lives no longer than the record.
  const std::vector<EShopItemId>& shop_item_ids_const() const { return shop_item_ids_; }

  // The experience entries define the levels: a GetExp of 10, 20, 40 means three levels, and
  // exp_total() is then 70.
  int level_size() const { return SizeOf(get_exp_); }
  int get_exp(int index) const { return ItemAt(get_exp_, index); }
  int exp_total() const { return Sum(get_exp_); }
  // The list is expected to be as long as get_exp_, so a level added to GetExp needs an entry in
  // ShopItemIds too.
  EShopItemId shop_item_id(int index) const { return ItemAt(shop_item_ids_, index, level_size()); }

  StaticKitchenItem& set_chapter_id(int value) {
    chapter_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_party5_chapter_id(int value) {
    party5_chapter_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_party5e_chapter_id(int value) {
    party5e_chapter_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_party9_chapter_id(int value) {
    party9_chapter_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_name_id(EStringId value) {
    name_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_condition_level_id(int value) {
    condition_level_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_party5_condition_level_id(int value) {
    party5_condition_level_id_ = value;
    return *this;
  }
  StaticKitchenItem& set_party9_condition_level_id(int value) {
    party9_condition_level_id_ = value;
    return *this;
  }

 private:
  int id_;
  int chapter_id_ = 0;
  int party5_chapter_id_ = 0;
  int party5e_chapter_id_ = 0;
  int party9_chapter_id_ = 0;
  EStringId name_id_{};
  int condition_level_id_ = 0;
  int party5_condition_level_id_ = 0;
  int party9_condition_level_id_ = 0;
  std::vector<int> get_exp_;
  std::vector<EShopItemId> shop_item_ids_;
};
