#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Enums/EMainFoodSubType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticEvent.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One dish. It is available when its ingredients are.
class StaticMainFood : public StaticEvent, public RecordFactory<StaticMainFood> {
 public:
  explicit StaticMainFood(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EMainFoodSubType sub_type() const { return sub_type_; }
  int chapter_id() const { return chapter_id_; }
  int party5_chapter_id() const { return party5_chapter_id_; }
  int party5e_chapter_id() const { return party5e_chapter_id_; }
  int party9_chapter_id() const { return party9_chapter_id_; }
  // The dish that stands in while an ingredient is locked; 0 for none.
  int replace_id() const { return replace_id_; }
  EStringId name_id() const { return name_id_; }
  // From the bottom of the stack up; 0 is an empty place.
  const std::vector<int>& base_food_ids() const { return base_food_ids_; }
  const std::vector<int>& base_food_ids_const() const { return base_food_ids_; }
  // How often it enters the list from which a level's orders are drawn.
  int level_src_num() const { return level_src_num_; }

  int base_food_ids_size() const { return SizeOf(base_food_ids_); }
  int base_food_id(int index) const { return ItemAt(base_food_ids_, index); }

  StaticMainFood& set_sub_type(EMainFoodSubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticMainFood& set_chapter_id(int value) {
    chapter_id_ = value;
    return *this;
  }
  StaticMainFood& set_party5_chapter_id(int value) {
    party5_chapter_id_ = value;
    return *this;
  }
  StaticMainFood& set_party5e_chapter_id(int value) {
    party5e_chapter_id_ = value;
    return *this;
  }
  StaticMainFood& set_party9_chapter_id(int value) {
    party9_chapter_id_ = value;
    return *this;
  }
  StaticMainFood& set_replace_id(int value) {
    replace_id_ = value;
    return *this;
  }
  StaticMainFood& set_name_id(EStringId value) {
    name_id_ = value;
    return *this;
  }
  StaticMainFood& set_base_food_ids(std::vector<int> value) {
    base_food_ids_ = std::move(value);
    return *this;
  }
  StaticMainFood& set_level_src_num(int value) {
    level_src_num_ = value;
    return *this;
  }

 private:
  int id_;
  EMainFoodSubType sub_type_{};
  int chapter_id_ = 0;
  int party5_chapter_id_ = 0;
  int party5e_chapter_id_ = 0;
  int party9_chapter_id_ = 0;
  int replace_id_ = 0;
  EStringId name_id_{};
  std::vector<int> base_food_ids_;
  int level_src_num_ = 0;
};

// The dishes of every kitchen.
class StaticMainFoodTbl : public StaticTable<StaticMainFood> {
 public:
  static StaticMainFoodTbl& SharedStaticMainFoodTbl();

  const StaticMainFood* static_main_food(int id) const { return Find(id); }
  const Rows& static_main_food_tbl() const { return rows(); }
  int static_main_food_tbl_size() const { return size(); }

  // The name of the first dish of that type.
  std::string GetFoodName(EMainFoodSubType type) const;
};
