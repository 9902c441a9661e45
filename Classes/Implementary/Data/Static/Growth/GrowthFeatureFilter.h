/*
 * Holds the feature and the parameter values by which attribution events and resource flows are
 * chosen. Ids and values are separate lists paired by place, and the id list sets the count.
 * Derived records call this Read from their own and add their cells to it.
 */
#pragma once

#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RowReader.h"
#include "Engine/Base/Ref.h"

// The base of records that react to some occurrences of a feature: those that have every listed parameter value.
class GrowthFeatureFilter : public engine::Ref {
 public:
  explicit GrowthFeatureFilter(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  EGrowthFeatureId feature_id() const { return feature_id_; }
  std::vector<EGrowthParamId>& params_ids() { return params_ids_; }
  const std::vector<EGrowthParamId>& params_ids() const { return params_ids_; }
  std::vector<int>& params_values() { return params_values_; }
  const std::vector<int>& params_values() const { return params_values_; }

  int params_size() const { return SizeOf(params_ids_); }
  EGrowthParamId param_id(int index) const { return ItemAt(params_ids_, index); }
  // Passes the number of ids along with the index, because a value has meaning only beside the id
  // at the same place.
  int param_value(int index) const { return ItemAt(params_values_, index, params_size()); }
  // -1 when absent.
  int param_id_index(EGrowthParamId id) const;
  // Compares with -1 and not with 0, since 0 is the place of the first parameter.
  bool exsit_param_id(EGrowthParamId id) const { return param_id_index(id) != -1; }
  bool exsit_param_value(int value) const;

  void set_feature_id(EGrowthFeatureId value) { feature_id_ = value; }

 private:
  int id_;
  EGrowthFeatureId feature_id_{};
  std::vector<EGrowthParamId> params_ids_;
  std::vector<int> params_values_;
};
