#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthLabelID.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthSampleID.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthVariant.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One way of segmenting players: a list of labels, of which an earlier one outranks a later one.
class GrowthSample : public GrowthVariant, public RecordFactory<GrowthSample> {
 public:
  static constexpr size_t kEntryFields = 3;

  explicit GrowthSample(int id) : id_(id) {}

  void Read(RowReader& row);
  // The settings alone: from a remote row, and from and to the fields of a saved entry.
  void ReadSettings(RowReader& row);
  void ReadEntry(const std::vector<std::string>& fields);
  std::vector<std::string> ToEntry() const;
  // Flags it as used, with all that it lists.
  void SetGroupFlag();

  int cls_id() const { return id_; }
  const std::string& name() const { return name_; }
  EGrowthSampleID sample_id() const { return sample_id_; }
  // The area group that this variant serves; 0 for the default one.
  int group_type() const { return group_type_; }
  // The sample with the highest is asked first for a strategy's solution.
  int priority() const { return priority_; }
  EGrowthLabelID default_label_id() const { return default_label_id_; }
  // Label rows.
  const std::vector<int>& label_ids() const { return label_ids_; }

  int labels_size() const { return SizeOf(label_ids_); }
  int label_cls_id(int index) const { return ItemAt(label_ids_, index); }
  // -1 when absent.
  int label_index(int label_cls_id) const;

  void set_name(std::string value) { name_ = std::move(value); }
  void set_sample_id(EGrowthSampleID value) { sample_id_ = value; }
  void set_group_type(int value) { group_type_ = value; }
  void set_priority(int value) { priority_ = value; }
  void set_default_label_id(EGrowthLabelID value) { default_label_id_ = value; }

 private:
  int id_;
  std::string name_;
  EGrowthSampleID sample_id_{};
  int group_type_ = 0;
  int priority_ = 0;
  EGrowthLabelID default_label_id_{};
  std::vector<int> label_ids_;
};

// The samples, in a variant for each group of areas.
class GrowthSampleTbl : public StaticTable<GrowthSample> {
 public:
  static GrowthSampleTbl& SharedGrowthSampleTbl();

  const GrowthSample* growth_sample(int id) const { return Find(id); }
  const Rows& growth_samples() const { return rows(); }
  int growth_samples_size() const { return size(); }

  GrowthSample* growth_sample_modify(int id) { return Find(id); }
  const GrowthSample* GetUsedGrowthSample(EGrowthSampleID id) const;
  static int GetGrowthSampleGroupType(EGrowthSampleID id, const std::string& area_code);
  // The variant of the area's group, else the default one.
  const GrowthSample* GetCurGrowthSample(EGrowthSampleID id, const std::string& area_code) const;
  // Flags the area's samples as used, and through them their labels, strategies and solutions.
  void SetGrowthGroupFlag(const std::string& area_code);
};
