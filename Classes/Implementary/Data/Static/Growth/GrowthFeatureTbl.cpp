/*
 * Reads the settings of each player feature from its table row.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"

void GrowthFeature::Read(RowReader& row) {
  set_name(row.Text("Name"));
  param_ids_ = row.List<EGrowthParamId>("Params");
  set_is_online(row.Bool("Online"));
  set_sum_type(row.Enum<EGrowthFeatureSumType>("SumType"));
  set_save_gamedays(row.Int("SaveGameDays"));
  set_update_sample_id(row.Enum<EGrowthSampleID>("UpdateSampleID"));
  // Order matters, as each place stands for one service: 1,0 sends the feature to the second
  // service alone, and a missing place sends nothing.
  platforms_type_ = row.List<int>("Platform");
}

GrowthFeatureTbl& GrowthFeatureTbl::SharedGrowthFeatureTbl() {
  static GrowthFeatureTbl table;
  return table;
}
