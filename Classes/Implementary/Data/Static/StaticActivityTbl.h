/*
 * Describes timed events and the table that keeps them. A record is made with its id, filled by
 * Read, and may be read into again when the overlay patches it, so its fields always hold either a
 * default or the last value given. Most of the questions a caller can ask are answered from the
 * type, which decides whether the event counts goods, counts levels or is a party, and with that
 * how its sub type and objectives are to be taken. The lists are positional: the place of an item
 * in its cell is its meaning, and the named getters turn places into names.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Enums/EActivityDateType.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Color.h"

// One timed event: when it runs, what it asks and pays, and how it looks. Only "ID" is required, so a row can also
// patch a record.
class StaticActivity : public engine::Ref, public RecordFactory<StaticActivity> {
 public:
  explicit StaticActivity(int id) : id_(id) {}

  // Does not read the id, which the constructor has set. Calling it again on a filled record
  // changes only the fields whose keys the row carries.
  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EActivityType type() const { return type_; }
  EActivitySubType sub_type() const { return sub_type_; }
  const std::string& name() const { return name_; }
  bool is_open() const { return is_open_; }
  // The level to pass before it may start; 0 for none.
  int progress_level_limit() const { return progress_level_limit_; }
  // "a|b": a rotation slot or a month, then a weekday or a day of the month.
  const std::string& date() const { return date_; }
  // Seconds from the start day's midnight.
  int duration() const { return duration_; }
  // The load fills the six lists through their writable forms.
  const std::vector<int>& objectives() const { return objectives_; }
  // Chosen on a non-const object, as in Read. The table's lookup by id returns a const pointer, so
  // its callers get the read-only form.
  std::vector<int>& objectives() { return objectives_; }
  const std::vector<int>& reward_ids() const { return reward_ids_; }
  std::vector<int>& reward_ids() { return reward_ids_; }
  const std::vector<int>& gift_purchase_ids() const { return gift_purchase_ids_; }
  std::vector<int>& gift_purchase_ids() { return gift_purchase_ids_; }
  EResId icon_id() const { return icon_id_; }
  EResId element_res_id() const { return element_res_id_; }
  EResId gift_icon_id() const { return gift_icon_id_; }
  EStringId activity_name_id() const { return activity_name_id_; }
  EStringId activity_tips_id() const { return activity_tips_id_; }
  EStringId gift_name_id() const { return gift_name_id_; }
  const std::vector<int>& role_ids() const { return role_ids_; }
  std::vector<int>& role_ids() { return role_ids_; }
  const std::vector<int>& notify_ids() const { return notify_ids_; }
  std::vector<int>& notify_ids() { return notify_ids_; }
  const std::vector<EResId>& res_ids() const { return res_ids_; }
  std::vector<EResId>& res_ids() { return res_ids_; }

  bool is_levels_activity() const { return type_ == EActivityType::kLevels; }
  bool is_goods_activity() const { return type_ == EActivityType::kGoods; }
  bool is_rank_activity() const { return type_ == EActivityType::kRank; }
  bool is_single_party() const { return type_ == EActivityType::kSingleParty; }
  bool is_branch_party() const { return type_ == EActivityType::kBranchParty; }
  bool is_multiple_party() const { return type_ == EActivityType::kMultipleParty; }
  // Together with is_party this splits the types handled here into two groups that never overlap:
  // levels, goods and rank on one side, the three kinds of party on the other.
  bool is_activity() const { return is_levels_activity() || counts_goods(); }
  bool is_party() const { return is_single_party() || is_branch_party() || is_multiple_party(); }
  // Goods and rank events are treated alike wherever progress is an amount that can pass an
  // objective without hitting it. objective_fufil_index and the weekly rotation both depend on
  // this.
  bool counts_goods() const { return is_goods_activity() || is_rank_activity(); }
  // The main type has to be checked first, because for a party the same sub type field holds a map
  // id, which could equal one of these enumerators.
  bool is_goods_combo_activity() const { return counts_goods() && sub_type_ == EActivitySubType::kCombo; }
  bool is_goods_customer_activity() const { return counts_goods() && sub_type_ == EActivitySubType::kCustomer; }
  bool is_goods_dish_activity() const { return counts_goods() && sub_type_ == EActivitySubType::kDish; }
  bool is_goods_drink_activity() const { return counts_goods() && sub_type_ == EActivitySubType::kDrink; }
  // The map that holds a party's chapters; 0 for none.
  int party_map_id() const { return ToInt(sub_type_); }
  // The date type says how the two parts of the date are to be read, so check it before taking the
  // date apart. Only events of the year-week form are counted by GetWeekNumDayActivityCount.
  bool is_data_type_every_week_day() const { return date_type_ == EActivityDateType::kEveryWeekDay; }
  bool is_data_type_year_week_num_day() const { return date_type_ == EActivityDateType::kYearWeekNumDay; }
  bool is_data_type_every_month_day() const { return date_type_ == EActivityDateType::kEveryMonthDay; }
  bool is_data_type_year_month_day() const { return date_type_ == EActivityDateType::kYearMonthDay; }

  int objectives_size() const { return SizeOf(objectives_); }
  int objective(int index) const { return ItemOrNone(objectives_, index); }
  // The last item stands for the whole event, so the objectives should be listed in rising order.
  // With {10,20,30}, objective_all_fufil is true from 30 on.
  int objective_final() const { return objective(objectives_size() - 1); }
  bool objective_all_fufil(int progress) const { return progress >= objective_final(); }
  // An objective of 0 is never met; without the first test, a progress of 0 would already fulfil
  // it. With an objective of 20, a progress of 19 fails and 20 passes.
  bool is_objective_fufil(int index, int progress) const {
    return objective(index) > 0 && progress >= objective(index);
  }
  // The last objective that the progress reaches, or -1.
  int objective_index(int progress) const;
  // The same, except that levels events and parties must hit the objective exactly.
  int objective_fufil_index(int progress) const;
  // Rewards pair with objectives by index, so the lookup is given the number of objectives as
  // well. A patch that changes the length of one list should change the other too.
  int reward_id(int index) const { return ItemAt(reward_ids_, index, objectives_size()); }

  int gift_purchse_ids_size() const { return SizeOf(gift_purchase_ids_); }
  // True from two gifts on, when gift_purchase2_id has an item of its own to return.
  bool has_more_gifts() const { return gift_purchse_ids_size() > 1; }
  int gift_purchase_id() const { return ItemOrNone(gift_purchase_ids_, 0); }
  int gift_purchase2_id() const { return ItemOrNone(gift_purchase_ids_, 1); }
  int role_size() const { return SizeOf(role_ids_); }
  int role_id(int index) const { return ItemAt(role_ids_, index); }
  // The notices of the next start, and before the end.
  int date_notify_id() const { return ItemOrNone(notify_ids_, 0); }
  int reward_notify_id() const { return ItemOrNone(notify_ids_, 1); }

  EStringId gift_string_id() const { return gift_name_id_; }
  EStringId activity_string_id() const { return activity_name_id_; }
  // The name is also a folder name: an event called "x" keeps its layouts in "activity/x/ui" and
  // its animations in "activity/x/ani". Changing the name in a row or a patch therefore moves both
  // paths.
  std::string GetResourceUIPath() const { return "activity/" + name_ + "/ui"; }
  std::string GetResourceAniPath() const { return "activity/" + name_ + "/ani"; }
  engine::Color font_outline_color_4b() const { return font_outline_color_; }

  // A party's skin.
  int res_ids_size() const { return SizeOf(res_ids_); }
  // The getters below fix the order of the ResIds cell, from the title at 0 to the loading picture
  // at 14. A new picture belongs at the end, since one put in between would shift all that follow.
  // A shorter list leaves the later ones at none.
  EResId title_res_id() const { return ItemOrNone(res_ids_, 0); }
  EResId bg_res_id() const { return ItemOrNone(res_ids_, 1); }
  EResId btnclose_res_id() const { return ItemOrNone(res_ids_, 2); }
  EResId level_unlock_res_id() const { return ItemOrNone(res_ids_, 3); }
  EResId level_cur_res_id() const { return ItemOrNone(res_ids_, 4); }
  EResId level_pass_res_id() const { return ItemOrNone(res_ids_, 5); }
  EResId decoration1_res_id() const { return ItemOrNone(res_ids_, 6); }
  EResId decoration2_res_id() const { return ItemOrNone(res_ids_, 7); }
  EResId decoration3_res_id() const { return ItemOrNone(res_ids_, 8); }
  EResId decoration4_res_id() const { return ItemOrNone(res_ids_, 9); }
  EResId gift1_close_res_id() const { return ItemOrNone(res_ids_, 10); }
  EResId gift1_open_res_id() const { return ItemOrNone(res_ids_, 11); }
  EResId gift2_close_res_id() const { return ItemOrNone(res_ids_, 12); }
  EResId gift2_open_res_id() const { return ItemOrNone(res_ids_, 13); }
  EResId loading_img_res_id() const { return ItemOrNone(res_ids_, 14); }

  // The setters return the record so that calls can be chained.
  StaticActivity& set_type(EActivityType value) {
    type_ = value;
    return *this;
  }
  StaticActivity& set_sub_type(EActivitySubType value) {
    sub_type_ = value;
    return *this;
  }
  StaticActivity& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  StaticActivity& set_is_open(bool value) {
    is_open_ = value;
    return *this;
  }
  StaticActivity& set_progress_level_limit(int value) {
    progress_level_limit_ = value;
    return *this;
  }
  StaticActivity& set_date_type(EActivityDateType value) {
    date_type_ = value;
    return *this;
  }
  StaticActivity& set_date(std::string value) {
    date_ = std::move(value);
    return *this;
  }
  StaticActivity& set_duration(int value) {
    duration_ = value;
    return *this;
  }
  StaticActivity& set_icon_id(EResId value) {
    icon_id_ = value;
    return *this;
  }
  StaticActivity& set_element_res_id(EResId value) {
    element_res_id_ = value;
    return *this;
  }
  StaticActivity& set_gift_icon_id(EResId value) {
    gift_icon_id_ = value;
    return *this;
  }
  StaticActivity& set_activity_name_id(EStringId value) {
    activity_name_id_ = value;
    return *this;
  }
  StaticActivity& set_activity_tips_id(EStringId value) {
    activity_tips_id_ = value;
    return *this;
  }
  StaticActivity& set_gift_name_id(EStringId value) {
    gift_name_id_ = value;
    return *this;
  }
  StaticActivity& set_font_outline_color(engine::Color value) {
    font_outline_color_ = value;
    return *this;
  }

 private:
  // Has no setter, so a patch cannot turn one event into another.
  int id_;
  EActivityType type_{};
  EActivitySubType sub_type_{};
  std::string name_;
  // The defaults below are what a shipped row gets for a key it leaves out. An event is thus
  // closed unless its row opens it, and its font outline is black.
  bool is_open_ = false;
  int progress_level_limit_ = 0;
  EActivityDateType date_type_{};
  std::string date_;
  int duration_ = 0;
  std::vector<int> objectives_;
  std::vector<int> reward_ids_;
  std::vector<int> gift_purchase_ids_;
  EResId icon_id_{};
  EResId element_res_id_{};
  EResId gift_icon_id_{};
  EStringId activity_name_id_{};
  EStringId activity_tips_id_{};
  EStringId gift_name_id_{};
  std::vector<int> role_ids_;
  std::vector<int> notify_ids_;
  std::vector<EResId> res_ids_;
  engine::Color font_outline_color_ = engine::Color::kBlack;
};

// The timed events. A remote overlay may change the shipped rows, but adds none.
class StaticActivityTbl : public StaticTable<StaticActivity> {
 public:
  static StaticActivityTbl& SharedStaticActivityTbl();

  const StaticActivity* static_activity(int id) const { return Find(id); }
  const Rows& static_activity_tbl() const { return rows(); }
  int static_activity_tbl_size() const { return size(); }

  // Reads the shipped file and then the overlay; false if the shipped file fails, in which case
  // the overlay is not read.
  bool Load(const std::string& path);
  // How many weekly slots the events that rotate with this one take up; for null, all rotating events.
  int GetWeekNumDayActivityCount(const StaticActivity* activity, bool include_closed) const;
};
