/*
 * Reads the parameters of recorded events.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthParamTbl.h"

void GrowthParam::Read(RowReader& row) {
  set_is_global(row.Bool("Global"));
  set_sub_type(row.Enum<EGrowthParamSubType>("SubType"));
  set_key(row.Text("Key"));
  // Order matters: a value's number is its place in this list.
  values_ = row.Texts("Value");
}

GrowthParamTbl& GrowthParamTbl::SharedGrowthParamTbl() {
  static GrowthParamTbl table;
  return table;
}
