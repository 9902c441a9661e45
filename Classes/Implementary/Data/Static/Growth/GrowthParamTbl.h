/*
 * Describes the parameters recorded with player events: the key each goes by, its subtype and the
 * names of its values. Rows are found by EGrowthParamId and not by a plain int. A value is
 * recorded as a number, and value turns that number into a name when the parameter lists one.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamSubType.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One dimension of a recorded event.
class GrowthParam : public engine::Ref, public RecordFactory<GrowthParam, EGrowthParamId> {
 public:
  explicit GrowthParam(EGrowthParamId id) : id_(id) {}

  void Read(RowReader& row);

  EGrowthParamId cls_id() const { return id_; }
  bool is_global() const { return is_global_; }
  EGrowthParamSubType sub_type() const { return sub_type_; }
  // Its name in analytics.
  const std::string& key() const { return key_; }
  // The names of its values; none for a plain number.
  std::vector<std::string>& values() { return values_; }
  const std::vector<std::string>& values() const { return values_; }

  int values_size() const { return SizeOf(values_); }
  // With three names, 0 to 2 are accepted and -1 and 3 are not. A parameter without names accepts
  // no index.
  bool has_value(int index) const { return index >= 0 && index < values_size(); }
  // Returns a copy, because the fallback text is not an element of the list that could be referred
  // to. Ask has_value first where an unknown number must be told from a name.
  std::string value(int index) const { return has_value(index) ? values_[index] : "error"; }
  // At most one of these three tests holds, and a subtype outside them fails all three.
  bool is_type_index() const { return sub_type_ == EGrowthParamSubType::kIndex; }
  bool is_type_extension() const { return sub_type_ == EGrowthParamSubType::kExtension; }
  bool is_type_exhaustivity() const { return sub_type_ == EGrowthParamSubType::kExhaustivity; }

  void set_is_global(bool value) { is_global_ = value; }
  void set_sub_type(EGrowthParamSubType value) { sub_type_ = value; }
  void set_key(std::string value) { key_ = std::move(value); }

 private:
  EGrowthParamId id_;
  bool is_global_ = false;
  // Starts as the enumerator with value 0 until Read sets it.
  EGrowthParamSubType sub_type_{};
  std::string key_;
  std::vector<std::string> values_;
};

// The parameters of growth features.
class GrowthParamTbl : public StaticTable<GrowthParam, EGrowthParamId> {
 public:
  static GrowthParamTbl& SharedGrowthParamTbl();

  const GrowthParam* growth_param(EGrowthParamId id) const { return Find(id); }
  const Rows& growth_params() const { return rows(); }
  int growth_params_size() const { return size(); }
};
