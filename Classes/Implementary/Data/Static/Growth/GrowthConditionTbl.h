#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthConditionLogicType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A test over the occurrences of one feature. The rule that uses it gives the ranges.
class GrowthCondition : public engine::Ref, public RecordFactory<GrowthCondition> {
 public:
  explicit GrowthCondition(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  // "#" stands for the judge range and "?" for the second one.
  const std::string& name() const { return name_; }
  EGrowthConditionLogicType logic_type() const { return logic_type_; }
  EGrowthFeatureId feature_id() const { return feature_id_; }
  std::vector<EGrowthParamId>& param_ids() { return param_ids_; }
  const std::vector<EGrowthParamId>& param_ids() const { return param_ids_; }
  // The value wanted of each parameter; -1 for any.
  std::vector<int>& param_values() { return param_values_; }
  const std::vector<int>& param_values() const { return param_values_; }

  int parsm_size() const { return SizeOf(param_ids_); }
  EGrowthParamId param_id(int index) const { return ItemAt(param_ids_, index); }
  int param_value(int index) const { return ItemAt(param_values_, index, parsm_size()); }

  void set_name(std::string value) { name_ = std::move(value); }
  void set_logic_type(EGrowthConditionLogicType value) { logic_type_ = value; }
  void set_feature_id(EGrowthFeatureId value) { feature_id_ = value; }

 private:
  int id_;
  std::string name_;
  EGrowthConditionLogicType logic_type_{};
  EGrowthFeatureId feature_id_{};
  std::vector<EGrowthParamId> param_ids_;
  std::vector<int> param_values_;
};

// The conditions from which label and solution rules are built.
class GrowthConditionTbl : public StaticTable<GrowthCondition> {
 public:
  static GrowthConditionTbl& SharedGrowthConditionTbl();

  const GrowthCondition* growth_condition(int id) const { return Find(id); }
  const Rows& growth_conditions() const { return rows(); }
  int growth_conditions_size() const { return size(); }
};
