#include "Classes/Implementary/Data/Static/DaySignTbl.h"

void DaySign::Read(RowReader& row) {
  set_name_id(row.Enum<EStringId>("NameID"));
  set_reward_id(row.Int("RewardID"));
}

DaySignTbl& DaySignTbl::SharedDaysSignTbl() {
  static DaySignTbl table;
  return table;
}
