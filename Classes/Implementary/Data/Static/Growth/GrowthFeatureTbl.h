#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureSumType.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthSampleID.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// A kind of player event: what is recorded with it, how long it is kept and where it is reported.
class GrowthFeature : public engine::Ref, public RecordFactory<GrowthFeature, EGrowthFeatureId> {
 public:
  explicit GrowthFeature(EGrowthFeatureId id) : id_(id) {}

  void Read(RowReader& row);

  EGrowthFeatureId cls_id() const { return id_; }
  const std::string& name() const { return name_; }
  std::vector<EGrowthParamId>& param_ids() { return param_ids_; }
  const std::vector<EGrowthParamId>& param_ids() const { return param_ids_; }
  // Whether it is reported to analytics.
  bool is_online() const { return is_online_; }
  EGrowthFeatureSumType sum_type() const { return sum_type_; }
  int save_gamedays() const { return save_gamedays_; }
  // The sample that is judged again after it.
  EGrowthSampleID update_sample_id() const { return update_sample_id_; }
  std::vector<int>& platforms_type() { return platforms_type_; }
  const std::vector<int>& platforms_type() const { return platforms_type_; }

  int params_size() const { return SizeOf(param_ids_); }
  EGrowthParamId param_id(int index) const { return ItemAt(param_ids_, index); }
  bool is_sum() const { return sum_type_ != EGrowthFeatureSumType::kNone; }
  bool to_facebook() const { return IsSentTo(kFacebook); }
  bool to_umeng() const { return IsSentTo(kUmeng); }
  bool to_ga() const { return IsSentTo(kGa); }

  void set_name(std::string value) { name_ = std::move(value); }
  void set_is_online(bool value) { is_online_ = value; }
  void set_sum_type(EGrowthFeatureSumType value) { sum_type_ = value; }
  void set_save_gamedays(int value) { save_gamedays_ = value; }
  void set_update_sample_id(EGrowthSampleID value) { update_sample_id_ = value; }

 private:
  // The places of the analytics services in the platform list, where 0 means that the feature goes there.
  static constexpr int kFacebook = 0;
  static constexpr int kUmeng = 1;
  static constexpr int kGa = 2;

  bool IsSentTo(int service) const { return service < SizeOf(platforms_type_) && platforms_type_[service] == 0; }

  EGrowthFeatureId id_;
  std::string name_;
  std::vector<EGrowthParamId> param_ids_;
  EGrowthFeatureSumType sum_type_{};
  bool is_online_ = false;
  int save_gamedays_ = 0;
  EGrowthSampleID update_sample_id_{};
  std::vector<int> platforms_type_;
};

// The growth features. Stored occurrences go by position, so rows and parameters may only be appended.
class GrowthFeatureTbl : public StaticTable<GrowthFeature, EGrowthFeatureId> {
 public:
  static GrowthFeatureTbl& SharedGrowthFeatureTbl();

  const GrowthFeature* growth_feature(EGrowthFeatureId id) const { return Find(id); }
  const Rows& growth_features() const { return rows(); }
  int growth_features_size() const { return size(); }
};
