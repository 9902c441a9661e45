/*
 * Fills an ingredient from its row: the base class reads the columns common to kitchen items
 * first, then the ingredient's own follow, none of them optional.
 */
#include "Classes/Implementary/Data/Static/StaticBaseFoodTbl.h"

void StaticBaseFood::Read(RowReader& row) {
  StaticKitchenItem::Read(row);
  set_sub_type(row.Enum<EBaseFoodSubType>("Type"));
  machine_ids_ = row.List<int>("MachineID");
  res_ids_ = row.Rows<EResId>("ResIds");
  set_audio_id(row.Enum<EAudioId>("AudioID"));
  ani_ids_ = row.List<EAniId>("AniIds");
  set_thickness(row.Int("Thickness"));
}

StaticBaseFoodTbl& StaticBaseFoodTbl::SharedStaticBaseFoodTbl() {
  static StaticBaseFoodTbl table;
  return table;
}
