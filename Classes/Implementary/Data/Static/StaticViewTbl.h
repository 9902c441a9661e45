#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Ids/EViewId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// What one view needs loaded. Its ids are items of the loading table.
class StaticView : public engine::Ref, public RecordFactory<StaticView, EViewId> {
 public:
  explicit StaticView(EViewId id) : id_(id) {}

  void Read(RowReader& row);

  EViewId id() const { return id_; }
  const std::string& name() const { return name_; }
  // Its layout.
  int view_edit_id() const { return view_edit_id_; }
  // Its backdrop; 0 for none.
  int view_bg_id() const { return view_bg_id_; }
  // Whether it may stay loaded when its screen is left.
  bool can_keep() const { return can_keep_; }
  // The load fills it.
  std::vector<int>& load_res_ids() { return load_res_ids_; }
  const std::vector<int>& load_res_ids_const() const { return load_res_ids_; }

  std::string GetViewEditPath() const;
  std::string GetViewBgResPath() const;

  StaticView& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  StaticView& set_view_edit_id(int value) {
    view_edit_id_ = value;
    return *this;
  }
  StaticView& set_view_bg_id(int value) {
    view_bg_id_ = value;
    return *this;
  }
  StaticView& set_can_keep(bool value) {
    can_keep_ = value;
    return *this;
  }

 private:
  EViewId id_;
  std::string name_;
  int view_edit_id_ = 0;
  int view_bg_id_ = 0;
  bool can_keep_ = false;
  std::vector<int> load_res_ids_;
};

// The views, for the view registry and the loading screen.
class StaticViewTbl : public StaticTable<StaticView, EViewId> {
 public:
  static StaticViewTbl& SharedStaticViewTbl();

  const StaticView* static_view(EViewId id) const { return Find(id); }
  const Rows& static_screen_tbl() const { return rows(); }

  const StaticView* GetStaticViewFromeEditId(int edit_id) const;
};
