/*
 * Loads the daily tasks from table rows and resolves a task's icon id to its resource record.
 */
#include "Classes/Implementary/Data/Static/StaticDayWorkTbl.h"

#include "Classes/Implementary/Data/Static/StaticResTbl.h"

void StaticDayWork::Read(RowReader& row) {
  set_grade_type(row.Enum<DayWorkGradeType>("GradeType"));
  set_logic_type(row.Enum<DayWorkLogicType>("LogicType"));
  progress() = row.List<int>("Progress");
  set_describe_id(row.Enum<EStringId>("DescribeID"));
  set_icon_id(row.Enum<EResId>("IconID"));
  reward_ids() = row.List<int>("RewardIds");
}

// Looked up on each call and not during Read, so this table can be loaded before StaticResTbl.
const StaticRes* StaticDayWork::GetIconRes() const { return StaticResTbl::SharedStaticResTbl().static_res(icon_id_); }

StaticDayWorkTbl& StaticDayWorkTbl::SharedStaticDayWorkTbl() {
  static StaticDayWorkTbl table;
  return table;
}
