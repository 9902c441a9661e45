#pragma once

#include <vector>

#include "Classes/Implementary/Data/Enums/DayWorkGradeType.h"
#include "Classes/Implementary/Data/Enums/DayWorkLogicType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

class StaticRes;

// One daily task.
class StaticDayWork : public engine::Ref, public RecordFactory<StaticDayWork> {
 public:
  explicit StaticDayWork(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  DayWorkGradeType grade_type() const { return grade_type_; }
  DayWorkLogicType logic_type() const { return logic_type_; }
  // For the load to fill; readers ask progress_id() and progress_param().
  std::vector<int>& progress() { return progress_; }
  EStringId describe_id() const { return describe_id_; }
  EResId icon_id() const { return icon_id_; }
  // One of them is drawn. The load fills it; readers take the view.
  std::vector<int>& reward_ids() { return reward_ids_; }
  const std::vector<int>& reward_ids_const() const { return reward_ids_; }

  // The map or dish that an event must concern, or 0.
  int progress_id() const { return ItemOrNone(progress_, 0); }
  // The count to reach.
  int progress_param() const { return ItemOrNone(progress_, 1); }
  const StaticRes* GetIconRes() const;

  StaticDayWork& set_grade_type(DayWorkGradeType value) {
    grade_type_ = value;
    return *this;
  }
  StaticDayWork& set_logic_type(DayWorkLogicType value) {
    logic_type_ = value;
    return *this;
  }
  StaticDayWork& set_describe_id(EStringId value) {
    describe_id_ = value;
    return *this;
  }
  StaticDayWork& set_icon_id(EResId value) {
    icon_id_ = value;
    return *this;
  }

 private:
  int id_;
  DayWorkGradeType grade_type_{};
  DayWorkLogicType logic_type_{};
  std::vector<int> progress_;
  EStringId describe_id_{};
  EResId icon_id_{};
  std::vector<int> reward_ids_;
};

// The tasks from which each day's three are drawn.
class StaticDayWorkTbl : public StaticTable<StaticDayWork> {
 public:
  static StaticDayWorkTbl& SharedStaticDayWorkTbl();

  const StaticDayWork* static_daywork(int id) const { return Find(id); }
  const Rows& static_day_works() const { return rows(); }
};
