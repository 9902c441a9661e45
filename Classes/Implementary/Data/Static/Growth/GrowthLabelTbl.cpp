/*
 * Reads labels from table rows or from the fields of a saved entry, and turns them back into such
 * fields. Marking a label as used also marks the strategies it lists, which are found by row id in
 * GrowthStrategyTbl.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthLabelTbl.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthStrategyTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

void GrowthLabel::Read(RowReader& row) {
  set_label_id(row.Enum<EGrowthLabelID>("LabelID"));
  set_name(row.Text("Name"));
  set_sample_id(row.Enum<EGrowthSampleID>("SampleID"));
  ReadSettings(row);
}

// Leaves the label id, name and sample id alone, so that a remote row can bring new settings
// without changing which label this is.
void GrowthLabel::ReadSettings(RowReader& row) {
  set_trigger_type(row.Enum<ELabelTriggerType>("TriggerType"));
  Append(conditions_, row.Groups("Conditions"));
  Append(strategy_ids_, row.List<int>("StrategiesIds"));
  Append(solution_indexes_, row.List<int>("SolutionsIndexes"));
}

void GrowthLabel::SetGroupFlag() {
  MarkUsed();
  // An id without a strategy row is passed over, and the rest are still marked.
  for (const int id : strategy_ids_) {
    if (GrowthStrategy* strategy = GrowthStrategyTbl::SharedGrowthStrategyTbl().growth_strategy_modify(id))
      strategy->SetGroupFlag();
  }
}

// Needs at least kEntryFields fields, since the indexes are not checked here. Their order is that
// of ToEntry.
void GrowthLabel::ReadEntry(const std::vector<std::string>& fields) {
  set_trigger_type(ELabelTriggerType{Utils::toIntFromString(fields[0])});
  Utils::SplitStringTo3dInt(fields[1], conditions_);
  Utils::SplitStringToInt(fields[2], strategy_ids_);
  Utils::SplitStringToInt(fields[3], solution_indexes_);
}

// ReadEntry takes these fields by place, so a change of order or number has to be made in both
// methods and in kEntryFields.
std::vector<std::string> GrowthLabel::ToEntry() const {
  return {Utils::toStringFromInt(ToInt(trigger_type_)), Utils::ToStringFromInt3dArray(conditions_),
          Utils::ToStringFromIntArray(strategy_ids_), Utils::ToStringFromIntArray(solution_indexes_)};
}

// With strategies 10,11,12 and indexes 0,2 the strategy at place 1 gets solution 2, while the one
// at place 2 has no index and gets -1.
int GrowthLabel::solution_index(int index) const { return ItemAtOr(solution_indexes_, index, strategies_size(), -1); }

int GrowthLabel::strategy_index(int strategy_cls_id) const {
  return Utils::GetVectorElementIndex(strategy_ids_, strategy_cls_id);
}

GrowthLabelTbl& GrowthLabelTbl::SharedGrowthLabelTbl() {
  static GrowthLabelTbl table;
  return table;
}

bool GrowthLabelTbl::Load(const std::string& path) {
  // Drops the document that an earlier load may have kept, so that it does not outlive the rows
  // read with it.
  DestroyJson();
  return LoadFile(path, UserInfo::SharedUserInfo().is_growth());
}

// Searches by label id, which is a field of the row and not the row id that growth_label takes.
const GrowthLabel* GrowthLabelTbl::GetUsedGrowthLabel(EGrowthLabelID id) const {
  return FindUsedVariant(rows(), [id](const GrowthLabel& row) { return row.label_id() == id; });
}

std::string GrowthLabelTbl::GetEditorGrowthLabelPath() {
  return Common::SharedPlatform().GetSDCardPath("growth_label_tbl.json");
}
