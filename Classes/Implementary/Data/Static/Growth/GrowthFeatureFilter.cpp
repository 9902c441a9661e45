/*
 * Reads a filter's feature and its two paired lists, and searches either list on its own.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureFilter.h"

#include "Classes/Shared/Tools/Utils.h"

void GrowthFeatureFilter::Read(RowReader& row) {
  set_feature_id(row.Enum<EGrowthFeatureId>("FeatureID"));
  params_ids_ = row.List<EGrowthParamId>("ParamsIds");
  params_values_ = row.List<int>("ParamsValues");
}

int GrowthFeatureFilter::param_id_index(EGrowthParamId id) const {
  return Utils::GetVectorElementIndex(params_ids_, id);
}

// Ignores which parameter a value belongs to: with values 1,2 a search for 2 succeeds through the
// second parameter.
bool GrowthFeatureFilter::exsit_param_value(int value) const {
  return Utils::existVectorElement(params_values_, value);
}
