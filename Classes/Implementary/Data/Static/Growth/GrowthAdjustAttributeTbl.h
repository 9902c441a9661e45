/*
 * Maps campaign codes to label ids, as the rows of one shared table. A row is built with its id
 * alone and gets the rest from Read; until then its code is empty and its label id is 0.
 */
#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// The attribution label that an install from one campaign gets.
class GrowthAdjustAttribute : public engine::Ref, public RecordFactory<GrowthAdjustAttribute> {
 public:
  explicit GrowthAdjustAttribute(int id) : id_(id) {}

  void Read(RowReader& row);

  int cls_id() const { return id_; }
  const std::string& code() const { return code_; }
  int label_id() const { return label_id_; }

  void set_code(std::string value) { code_ = std::move(value); }
  void set_label_id(int value) { label_id_ = value; }

 private:
  int id_;
  std::string code_;
  int label_id_ = 0;
};

// The campaigns.
class GrowthAdjustAttributeTbl : public StaticTable<GrowthAdjustAttribute> {
 public:
  static GrowthAdjustAttributeTbl& SharedGrowthAdjustAttributeTbl();

  const GrowthAdjustAttribute* growth_adjust_attribute(int id) const { return Find(id); }
  const Rows& growth_adjust_attributes() const { return rows(); }
  int growth_adjust_attributes_size() const { return size(); }

  // The argument's type picks the lookup: an int searches by row id, a string by campaign code.
  const GrowthAdjustAttribute* growth_adjust_attribute(const std::string& code) const;
};
