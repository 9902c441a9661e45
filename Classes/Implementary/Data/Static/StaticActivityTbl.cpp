/*
 * Reads timed events, lays the remote overlay over them, finds where a progress stands among an
 * event's objectives, and counts the slots of the weekly rotation. One Read serves both the
 * shipped rows and the patches, because an absent key leaves its field as it was.
 */
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"

#include <set>

#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// Goods and rank events share one rotation. Single parties rotate only with those that have as
// many objectives. Other types match nothing, themselves included.
bool RotateTogether(const StaticActivity& a, const StaticActivity& b) {
  if (a.counts_goods() && b.counts_goods()) return true;
  return a.is_single_party() && b.is_single_party() && a.objectives_size() == b.objectives_size();
}

}  // namespace

// Each field's present value is its fallback. In a new record that is the member's default, in a
// patched one the shipped value.
void StaticActivity::Read(RowReader& row) {
  set_type(row.Enum<EActivityType>("Type", type_));
  set_sub_type(row.Enum<EActivitySubType>("SubType", sub_type_));
  set_name(row.Text("Name", name_));
  set_is_open(row.Bool("IsOpen", is_open_));
  set_progress_level_limit(row.Int("ProgressLevelLimit", progress_level_limit_));
  set_date_type(row.Enum<EActivityDateType>("DateType", date_type_));
  set_date(row.Text("Date", date_));
  set_duration(row.Int("Duration", duration_));
  objectives() = row.List<int>("Objectives", objectives_);
  reward_ids() = row.List<int>("RewardIds", reward_ids_);
  gift_purchase_ids() = row.List<int>("GiftPurchaseIds", gift_purchase_ids_);
  set_icon_id(row.Enum<EResId>("IconID", icon_id_));
  set_element_res_id(row.Enum<EResId>("ElementResID", element_res_id_));
  set_gift_icon_id(row.Enum<EResId>("GiftIconID", gift_icon_id_));
  set_activity_name_id(row.Enum<EStringId>("ActivityNameID", activity_name_id_));
  set_activity_tips_id(row.Enum<EStringId>("ActivityTipsID", activity_tips_id_));
  set_gift_name_id(row.Enum<EStringId>("GiftNameID", gift_name_id_));
  role_ids() = row.List<int>("RoleIds", role_ids_);
  notify_ids() = row.List<int>("NotifyIds", notify_ids_);
  res_ids() = row.List<EResId>("ResIds", res_ids_);
  set_font_outline_color(row.Color("FontOutLineColor", font_outline_color_));
}

int StaticActivity::objective_index(int progress) const {
  // Searches from the end: with objectives {10,20,30}, a progress of 25 gives 1 and a progress of
  // 5 gives -1. An empty list starts at -1 and skips the loop.
  int index = objectives_size() - 1;
  while (index >= 0 && objectives_[index] > progress) --index;
  return index;
}

int StaticActivity::objective_fufil_index(int progress) const {
  if (counts_goods()) return objective_index(progress);
  // With objectives {10,20,30}, a levels event or party at 25 gets -1, at 20 it gets 1.
  if (!is_levels_activity() && !is_party()) return -1;
  int index = objectives_size() - 1;
  while (index >= 0 && objectives_[index] != progress) --index;
  return index;
}

StaticActivityTbl& StaticActivityTbl::SharedStaticActivityTbl() {
  static StaticActivityTbl table;
  return table;
}

bool StaticActivityTbl::Load(const std::string& path) {
  if (!StaticTable::Load(path)) return false;
  // Must follow the base load, since the overlay changes rows that are already there. Its outcome
  // does not alter the result.
  OnlineParamTbl::SharedOnlineParamTbl().ReadTable(EOnlineParamId::kActivityOverlay,
                                                   [this](const auto& root, auto source) { Patch(root, source); });
  return true;
}

int StaticActivityTbl::GetWeekNumDayActivityCount(const StaticActivity* activity, bool include_closed) const {
  if (activity && !activity->is_data_type_year_week_num_day()) return 0;
  // A set, so events that share a slot count once.
  std::set<int> slots;
  for (const auto& [id, other] : rows()) {
    const bool rotates = (other->is_open() || include_closed) && other->is_data_type_year_week_num_day();
    if (rotates && (!activity || RotateTogether(*activity, *other)))
      slots.insert(Utils::getDateData1(other->date().c_str()));
  }
  return static_cast<int>(slots.size());
}
