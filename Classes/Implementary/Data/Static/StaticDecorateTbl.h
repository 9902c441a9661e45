/*
 * Holds decorations and answers what each upgrade level of one costs, gives and shows. Read fills
 * a record from its row, and the per-level lookups then take a level index and pick from parallel
 * lists, so position i in each list concerns the same level. The experience list decides how many
 * levels there are. Records come out of the shared table as const pointers, so the setters serve
 * the load and not the readers.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One decoration of a restaurant. Its lists have an entry for each upgrade level.
class StaticDecorate : public engine::Ref, public RecordFactory<StaticDecorate> {
 public:
  explicit StaticDecorate(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  int chapter_id() const { return chapter_id_; }
  // Its place in the chapter.
  int index() const { return index_; }
  EStringId name_id() const { return name_id_; }
  int condition_level_id() const { return condition_level_id_; }
  const std::vector<int>& decorate_times() const { return decorate_times_; }
  const std::vector<int>& fee_buffs() const { return fee_buffs_; }
  const std::vector<int>& get_exps() const { return get_exps_; }
  const std::vector<EShopItemId>& shop_item_ids() const { return shop_item_ids_; }
  const std::vector<EResId>& res_ids() const { return res_ids_; }

  // The other lists are looked up against this count, so a new level needs an entry in get_exps_
  // as well as in them. Three experience entries make three levels, whatever the length of the
  // rest.
  int level_size() const { return SizeOf(get_exps_); }
  // Seconds of building.
  int decorate_time(int index) const { return ItemAt(decorate_times_, index, level_size()); }
  int fee_buff(int index) const { return ItemAt(fee_buffs_, index, level_size()); }
  // Passes no count, since this list is the one that defines it.
  int get_exp(int index) const { return ItemAt(get_exps_, index); }
  EShopItemId shop_item_id(int index) const { return ItemAt(shop_item_ids_, index, level_size()); }
  EResId res_id(int index) const { return ItemAt(res_ids_, index, level_size()); }

  StaticDecorate& set_chapter_id(int value) {
    chapter_id_ = value;
    return *this;
  }
  StaticDecorate& set_index(int value) {
    index_ = value;
    return *this;
  }
  StaticDecorate& set_name_id(EStringId value) {
    name_id_ = value;
    return *this;
  }
  // Stores the value as given. Read applies UnlockLevel before it calls this, and another caller
  // would have to do the same.
  StaticDecorate& set_condition_level_id(int value) {
    condition_level_id_ = value;
    return *this;
  }

 private:
  int id_;
  int chapter_id_ = 0;
  int index_ = 0;
  EStringId name_id_{};
  int condition_level_id_ = 0;
  // These five have no setters; Read assigns them whole.
  std::vector<int> decorate_times_;
  std::vector<int> fee_buffs_;
  std::vector<int> get_exps_;
  std::vector<EShopItemId> shop_item_ids_;
  std::vector<EResId> res_ids_;
};

// The decorations. No load stage reads this table.
class StaticDecorateTbl : public StaticTable<StaticDecorate> {
 public:
  static StaticDecorateTbl& SharedStaticDecorateTbl();

  const StaticDecorate* static_decorate(int id) const { return Find(id); }
  const Rows& static_decorate_tbl() const { return rows(); }
  int static_decorate_tbl_size() const { return size(); }
};
