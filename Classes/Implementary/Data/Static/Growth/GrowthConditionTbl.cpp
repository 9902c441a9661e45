/*
 * Reads the conditions, each a feature with a list of parameters and a list of wanted values.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"

void GrowthCondition::Read(RowReader& row) {
  set_name(row.Text("Describe"));
  set_logic_type(row.Enum<EGrowthConditionLogicType>("LogicType"));
  set_feature_id(row.Enum<EGrowthFeatureId>("FeatureID"));
  // The two lists pair up by place: ids 4,7 with values 1,-1 want 1 of parameter 4 and accept any
  // value of 7.
  param_ids_ = row.List<EGrowthParamId>("ParamIds");
  param_values_ = row.List<int>("ParamValues");
}

GrowthConditionTbl& GrowthConditionTbl::SharedGrowthConditionTbl() {
  static GrowthConditionTbl table;
  return table;
}
