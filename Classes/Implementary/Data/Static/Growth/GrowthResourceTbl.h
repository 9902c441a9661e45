/*
 * Describes which player features count as gaining or spending a resource, and for what reason. A
 * flow is a GrowthFeatureFilter with a direction, a resource, an attribute type and an attribute
 * code added. CheckResource finds the flows of a feature, and the static methods turn their types
 * into names without needing any loaded rows.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EAttributeType.h"
#include "Classes/Implementary/Data/Static/Growth/EFlowType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EResourceType.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureFilter.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A gain or spend of a resource that is reported to analytics, with an occurrence's sum as its amount.
class GrowthResource : public GrowthFeatureFilter, public RecordFactory<GrowthResource> {
 public:
  using GrowthFeatureFilter::GrowthFeatureFilter;

  // Covers the filter's cells as well, after the flow's own.
  void Read(RowReader& row);

  EResourceType resource_type_const() const { return resource_type_; }
  EAttributeType attribute_type_const() const { return attribute_type_; }
  const std::string& attribute_code() const { return attribute_code_; }

  // Source and sink are tested apart: a flow type that is neither answers false to both, so one
  // being false does not prove the other.
  bool is_flow_source() const { return flow_type_ == EFlowType::kSource; }
  bool is_flow_sink() const { return flow_type_ == EFlowType::kSink; }

  void set_flow_type(EFlowType value) { flow_type_ = value; }
  void set_resource_type(EResourceType value) { resource_type_ = value; }
  void set_attribute_type(EAttributeType value) { attribute_type_ = value; }
  void set_attribute_code(std::string value) { attribute_code_ = std::move(value); }

 private:
  // The three types start as the enumerators with value 0 and hold real settings only after Read.
  EFlowType flow_type_{};
  EResourceType resource_type_{};
  EAttributeType attribute_type_{};
  std::string attribute_code_;
};

// The resource flows, and the names under which analytics know resources and reasons.
class GrowthResourceTbl : public StaticTable<GrowthResource> {
 public:
  static GrowthResourceTbl& SharedGrowthResourceTbl();

  const GrowthResource* growth_resource(int id) const { return Find(id); }
  const Rows& growth_resources() const { return rows(); }
  int growth_resources_size() const { return size(); }

  // Appends the feature's flows.
  void CheckResource(EGrowthFeatureId feature, std::vector<const GrowthResource*>& out) const;
  // Gives "null", as text and not as a pointer, for kNone and for a number that has no name.
  static std::string GetResourceTypeName(EResourceType type);
  static std::string GetAttributeTypeName(EAttributeType type);
  // These append every name.
  static void GetResourceTypeList(std::vector<std::string>& out);
  // To get from a place in a list that started empty to the type, add 1.
  static void GetAttributeTypeList(std::vector<std::string>& out);
};
