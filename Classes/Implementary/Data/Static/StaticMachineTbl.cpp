/*
 * Fills a machine record from one table row and picks an animation for a level; the shared table
 * is built on first use.
 */
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"

void StaticMachine::Read(RowReader& row) {
  StaticKitchenItem::Read(row);
  set_sub_type(row.Enum<EMachineSubType>("Type"));
  food_ids_ = row.List<int>("FoodIds");
  machines_making_time_ = row.List<int>("MakingTime");
  machines_making_max_num_ = row.List<int>("MakingMaxNum");
  set_keep_time(row.Int("KeepTime"));
  res_ids_ = row.List<EResId>("ResIds");
  ani_ids_ = row.Rows<EAniId>("AniIds");
  audio_ids_ = row.List<EAudioId>("AudioIds");
}

EAniId StaticMachine::ani_init_id(int level) const {
  // Levels count from 1, rows from 0. A row of ids {0, 0, 7} gives 7; a row with only zero ids
  // gives the zero id.
  for (const EAniId id : ItemAt(ani_ids_, level - 1, level_size())) {
    if (id != EAniId{}) return id;
  }
  return {};
}

StaticMachineTbl& StaticMachineTbl::SharedStaticMachineTbl() {
  static StaticMachineTbl table;
  return table;
}
