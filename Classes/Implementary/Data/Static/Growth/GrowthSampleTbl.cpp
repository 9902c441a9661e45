/*
 * Reads the samples, picks the variant that an area gets, and marks it as used. The choice starts
 * from the area's group number in GrowthAreaTbl and falls back to a variant of group 0. Marking
 * then runs down from the sample to its labels and from them to their strategies, so all of those
 * tables have to be loaded before SetGrowthGroupFlag is called.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthSampleTbl.h"

#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"

void GrowthSample::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_sample_id(row.Enum<EGrowthSampleID>("SampleID"));
  ReadSettings(row);
}

// Keeps the name and sample id as they are. The group type does count as a setting here, though a
// saved entry leaves it out.
void GrowthSample::ReadSettings(RowReader& row) {
  set_group_type(row.Int("GroupType"));
  set_priority(row.Int("Priority"));
  set_default_label_id(row.Enum<EGrowthLabelID>("DefaultLabelID"));
  Append(label_ids_, row.List<int>("LabelsIds"));
}

void GrowthSample::SetGroupFlag() {
  MarkUsed();
  for (const int id : label_ids_) {
    // A label id without a row is passed over; a label that is found marks its own strategies in
    // turn.
    if (GrowthLabel* label = GrowthLabelTbl::SharedGrowthLabelTbl().growth_label_modify(id)) label->SetGroupFlag();
  }
}

// Needs at least three fields, in the order that ToEntry writes: priority, default label, labels.
// The group type is not among them and keeps its value.
void GrowthSample::ReadEntry(const std::vector<std::string>& fields) {
  set_priority(Utils::toIntFromString(fields[0]));
  set_default_label_id(EGrowthLabelID{Utils::toIntFromString(fields[1])});
  Utils::SplitStringToInt(fields[2], label_ids_);
}

// Has to stay in step with the places that ReadEntry uses.
std::vector<std::string> GrowthSample::ToEntry() const {
  return {Utils::toStringFromInt(priority_), Utils::toStringFromInt(ToInt(default_label_id_)),
          Utils::ToStringFromIntArray(label_ids_)};
}

int GrowthSample::label_index(int label_cls_id) const { return Utils::GetVectorElementIndex(label_ids_, label_cls_id); }

GrowthSampleTbl& GrowthSampleTbl::SharedGrowthSampleTbl() {
  static GrowthSampleTbl table;
  return table;
}

const GrowthSample* GrowthSampleTbl::GetUsedGrowthSample(EGrowthSampleID id) const {
  return FindUsedVariant(rows(), [id](const GrowthSample& row) { return row.sample_id() == id; });
}

// Group 0 is the default: it is the answer for an area without a row and for a sample that has no
// column in the area table.
int GrowthSampleTbl::GetGrowthSampleGroupType(EGrowthSampleID id, const std::string& area_code) {
  const GrowthArea* area = GrowthAreaTbl::SharedGrowthAreaTbl().GetAreaFromCode(area_code);
  if (!area) return 0;
  switch (id) {
    case EGrowthSampleID::kActivation:
      return area->activation_group_type();
    case EGrowthSampleID::kRevenue:
      return area->revenue_group_type();
    case EGrowthSampleID::kReferral:
      return area->referral_group_type();
    default:
      return 0;
  }
}

const GrowthSample* GrowthSampleTbl::GetCurGrowthSample(EGrowthSampleID id, const std::string& area_code) const {
  const int wanted = GetGrowthSampleGroupType(id, area_code);
  const GrowthSample* fallback = nullptr;
  for (const auto& [cls_id, row] : rows()) {
    // Rows of all samples share this table, so other samples are skipped before groups are
    // compared.
    if (row->sample_id() != id) continue;
    // Keeps a default and goes on, because the wanted group may come later. With groups 0,2,1 and
    // 2 wanted, the first row is kept and the second returned; with 3 wanted, the loop ends and
    // the first row is the answer.
    if (!fallback && row->group_type() == 0) {
      fallback = row;
    } else if (row->group_type() == wanted) {
      return row;
    }
  }
  // Null when the sample has a row neither of the wanted group nor of group 0, so callers have to
  // check.
  return fallback;
}

void GrowthSampleTbl::SetGrowthGroupFlag(const std::string& area_code) {
  // Each sample is chosen on its own, since an area may have a different group for each of them.
  for (const auto id : {EGrowthSampleID::kActivation, EGrowthSampleID::kRevenue, EGrowthSampleID::kReferral}) {
    // The search gives a const row, so the row is fetched again by its id to be changed. A sample
    // without a suitable variant is left out.
    if (const GrowthSample* sample = GetCurGrowthSample(id, area_code))
      growth_sample_modify(sample->cls_id())->SetGroupFlag();
  }
}
