/*
 * Loads the group numbers of each area, from a remote table or from the local file, and finds an
 * area by its code. GrowthSampleTbl asks here which variant of a sample an area gets.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EOnlineParamSubType.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Engine/Base/Log.h"

void GrowthArea::Read(RowReader& row) {
  set_area_code(row.Text("AreaCode"));
  set_activation_group_type(row.Int("ActivationGroupType"));
  set_revenue_group_type(row.Int("RevenueGroupType"));
  set_referral_group_type(row.Int("ReferralGroupType"));
  set_level_config_group_type(row.Int("LevelConfigGroupType"));
}

GrowthAreaTbl& GrowthAreaTbl::SharedGrowthAreaTbl() {
  static GrowthAreaTbl table;
  return table;
}

bool GrowthAreaTbl::Load(const std::string& path) {
  // Comes before the choice of source, so rows of an earlier load are gone even when this one
  // fails.
  Clear();
  OnlineParamTbl& online = OnlineParamTbl::SharedOnlineParamTbl();
  // The checks run from left to right: the online parameter is looked up only when the growth
  // switch is off and the online table holds no document.
  const bool remote = !UserInfo::SharedUserInfo().is_growth() && !online.doc() &&
                      online.CheckOnlineParam(EOnlineParamId::kGrowthAreas, EOnlineParamSubType::kTable);
  // Handed to ReadTable so that remote rows land in this table; the local branch does not use it.
  const auto add = [this](const auto& root, auto source) { Add(root, source); };
  // A remote table that does not parse loads nothing, not even the file's rows, and answers false: true would report
  // the failure as a success.
  if (!(remote ? online.ReadTable(EOnlineParamId::kGrowthAreas, add) : StaticTable::Load(path))) return false;
  engine::Log("{}", remote ? "----c++-----GrowthAreaTbl::Load---online" : "----c++-----GrowthAreaTbl::Load---local");
  return true;
}

const GrowthArea* GrowthAreaTbl::GetAreaFromCode(const std::string& code) const {
  return FindIf([&](const GrowthArea& row) { return row.area_code() == code; });
}
