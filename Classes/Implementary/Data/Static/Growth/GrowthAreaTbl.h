#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// The variants of the samples and of the levels that the players of one country get.
class GrowthArea : public engine::Ref, public RecordFactory<GrowthArea> {
 public:
  explicit GrowthArea(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  const std::string& area_code() const { return area_code_; }
  int activation_group_type() const { return activation_group_type_; }
  int revenue_group_type() const { return revenue_group_type_; }
  int referral_group_type() const { return referral_group_type_; }
  int level_config_group_type() const { return level_config_group_type_; }

  void set_area_code(std::string value) { area_code_ = std::move(value); }
  void set_activation_group_type(int value) { activation_group_type_ = value; }
  void set_revenue_group_type(int value) { revenue_group_type_ = value; }
  void set_referral_group_type(int value) { referral_group_type_ = value; }
  void set_level_config_group_type(int value) { level_config_group_type_ = value; }

 private:
  int id_;
  std::string area_code_;
  int activation_group_type_ = 0;
  int revenue_group_type_ = 0;
  int referral_group_type_ = 0;
  int level_config_group_type_ = 0;
};

// The areas that differ from the default.
class GrowthAreaTbl : public StaticTable<GrowthArea> {
 public:
  static GrowthAreaTbl& SharedGrowthAreaTbl();

  const GrowthArea* area(int id) const { return Find(id); }
  const Rows& areas() const { return rows(); }

  // Replaces the rows with the remote table if there is one, even a broken one; else with the file's.
  bool Load(const std::string& path);
  const GrowthArea* GetAreaFromCode(const std::string& code) const;
};
