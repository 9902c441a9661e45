/*
 * Fills solution rows from table rows, remote rows or saved entries, and finds them by solution
 * id. Several rows may share one solution id, so the lookups depend on the used flags, which a
 * strategy sets on the rows it lists. The flagging therefore has to come before the lookups.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthSolutionTbl.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"

void GrowthSolution::Read(RowReader& row) {
  set_solution_id(row.Int("SolutionID"));
  set_name(row.Text("Name"));
  set_strategy_id(row.Enum<EGrowthStrategyId>("StrategyID"));
  ReadSettings(row);
}

void GrowthSolution::ReadSettings(RowReader& row) {
  // The groups join those already there, while the other settings are overwritten: two groups and
  // a remote row with one more make three.
  Append(conditions_, row.Groups("Conditions"));
  set_modify_data(row.Int("Data"));
  set_interval_type(row.Enum<EGrowthStrategyIntervalType>("IntervalType"));
  set_interval_data(row.Int("IntervalData"));
}

void GrowthSolution::SetGroupFlag() { MarkUsed(); }

void GrowthSolution::ReadEntry(const std::vector<std::string>& fields) {
  // A field that the entry lacks keeps its present value: two fields set the conditions and the
  // data and leave the interval alone. The order must match ToEntry.
  const auto number = [&](size_t index, int kept) {
    return index < fields.size() ? Utils::toIntFromString(fields[index]) : kept;
  };
  if (!fields.empty()) Utils::SplitStringTo3dInt(fields[0], conditions_);
  set_modify_data(number(1, modify_data_));
  set_interval_type(EGrowthStrategyIntervalType{number(2, ToInt(interval_type_))});
  set_interval_data(number(3, interval_data_));
}

std::vector<std::string> GrowthSolution::ToEntry() const {
  return {Utils::ToStringFromInt3dArray(conditions_), Utils::toStringFromInt(modify_data_),
          Utils::toStringFromInt(ToInt(interval_type_)), Utils::toStringFromInt(interval_data_)};
}

GrowthSolutionTbl& GrowthSolutionTbl::SharedGrowthSolutionTbl() {
  static GrowthSolutionTbl table;
  return table;
}

bool GrowthSolutionTbl::Load(const std::string& path) {
  DestroyJson();
  return LoadFile(path, UserInfo::SharedUserInfo().is_growth());
}

const GrowthSolution* GrowthSolutionTbl::GetUsedGrowthSolution(int solution_id) const {
  // Can answer an unused row, when no match is flagged.
  return FindUsedVariant(rows(), [solution_id](const GrowthSolution& row) { return row.solution_id() == solution_id; });
}

void GrowthSolutionTbl::GetUsedGrowthSolutions(std::map<int, const GrowthSolution*>& out) const {
  for (const auto& [id, row] : rows()) {
    // Of several used rows with one solution id, the last visited stays. An id without a used row
    // adds nothing, and `out` is not cleared first.
    if (row->is_used()) out[row->solution_id()] = row;
  }
}

std::string GrowthSolutionTbl::GetEditorGrowthSolutionPath() {
  return Common::SharedPlatform().GetSDCardPath("growth_solution_tbl.json");
}
