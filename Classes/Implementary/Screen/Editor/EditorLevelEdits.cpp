/*
 * Writes the level editor's changes into the selected level and keeps its dependent numbers within
 * range. A Handle method passes one value to EditColumn, which stores it for the current grade,
 * copies it to the shared level table where a column is named, and redraws the level's row. The
 * UpdateLevel methods run after such a write: they call UpdateLevelCore with flags for the numbers
 * to be clamped, and the corrections go back through the Handle methods. AcceptIncome follows the
 * same two steps for typed text, while SaveLevels and ShareLevels hand out the result.
 */
#include <charconv>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/Screen/Editor/EditorLevel.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/UI/ListView.h"

using namespace engine;

namespace {

std::string CellText(const std::vector<int>& values) { return Utils::ToStringFromIntArray(values); }

std::string CellText(const std::vector<std::vector<int>>& rows) { return Utils::ToStringFromInt2dArray(rows); }

// Ids are turned into plain integers first, so item lists get the same text format as the other
// nested lists.
std::string CellText(const std::vector<std::vector<EShopItemId>>& rows) {
  std::vector<std::vector<int>> numbers;
  for (const auto& row : rows) numbers.push_back(ToInts(row));
  return CellText(numbers);
}

// Pulls the value into the range, and writes it only if that changed it.
int Restrain(int value, const ValueRange& range, const std::function<void(int)>& write) {
  // With a range of 3 to 10, a value of 12 calls `write` with 10 and returns 10; a value of 7 is
  // returned without a write.
  const int restrained = range.restrain(value);
  if (restrained != value) write(restrained);
  return restrained;
}

}  // namespace

// `column` is null for one that stays out of the document.
template <class Cell>
void EditorLevel::EditColumn(const char* column, const std::vector<Cell>& (StaticLevel::*cells)() const,
                             StaticLevel& (StaticLevel::*store)(std::vector<Cell>), const Cell& value,
                             std::source_location where) {
  // `where` goes to both checks, so a failure is reported for the location passed in rather than
  // for this template.
  if (!HasLevel(where)) return;
  std::vector<Cell> changed = (cur_level_->*cells)();
  // Grades count from 1 and the list from 0, so grade 2 edits slot 1. A grade below 1 falls back
  // to slot 0, and one above the third to the third grade's slot.
  const int slot = std::clamp(ToInt(grade()), 1, ToInt(ELevelProgressType::kGrade3)) - 1;
  // A list too short for the slot ends the edit before the table or the level has been touched.
  if (!Verify(slot < SizeOf(changed), {}, where)) return;
  changed[slot] = value;
  // The text has to be built before `changed` is moved into the level below. It holds the whole
  // column, the other grades' values included.
  if (column) StaticLevelTbl::SharedStaticLevelTbl().ModifyDataForID(cur_level_->id(), column, CellText(changed));
  (cur_level_->*store)(std::move(changed));
  // Must follow the store, because the row is redrawn from the level's new values.
  UpdateCurLevelData();
}

void EditorLevel::HandleFoodSizeData(int foods) {
  EditColumn("FoodsSize", &StaticLevel::foods_size, &StaticLevel::set_foods_size, foods);
}

void EditorLevel::HandleMissionSizeData(int missions) {
  EditColumn("MissionsSize", &StaticLevel::missions_size, &StaticLevel::set_missions_size, missions);
}

void EditorLevel::HandleObjectiveData(ELevelObjectiveType type, int objective) {
  // One assertion for the edit, rather than one for each of its two columns.
  if (!HasLevel()) return;
  // Each call stores and redraws by itself, so between the two the level holds the new type with
  // the old number.
  EditColumn("ObjectiveType", &StaticLevel::levels_objective_type, &StaticLevel::set_levels_objective_type,
             ToInt(type));
  EditColumn("Objective", &StaticLevel::levels_objective, &StaticLevel::set_levels_objective, objective);
}

void EditorLevel::HandleLimitData(ELevelLimitType type, int limit) {
  // One assertion for the edit, rather than one for each of its two columns.
  if (!HasLevel()) return;
  EditColumn("LimitType", &StaticLevel::levels_limit_type, &StaticLevel::set_levels_limit_type, ToInt(type));
  EditColumn("Limit", &StaticLevel::levels_limit, &StaticLevel::set_levels_limit, limit);
}

void EditorLevel::HandleContitionData(ELevelConditionType type) {
  EditColumn("ConditionType", &StaticLevel::levels_condition_type, &StaticLevel::set_levels_condition_type,
             ToInt(type));
}

void EditorLevel::HandleReviveData(int revives) {
  EditColumn("ReviveTimes", &StaticLevel::revive_times, &StaticLevel::set_revive_times, revives);
}

void EditorLevel::HandleAppearData(int seconds) {
  EditColumn("Appear", &StaticLevel::appears, &StaticLevel::set_appears, seconds);
}

void EditorLevel::HandleWaitingData(int seconds) {
  EditColumn("WaitingTime", &StaticLevel::levels_waiting_time, &StaticLevel::set_levels_waiting_time, seconds);
}

void EditorLevel::HandleCellMaxData(int foods) {
  EditColumn("CellMaxSize", &StaticLevel::cell_max_num, &StaticLevel::set_cell_max_num, foods);
}

void EditorLevel::HandlePrefabIncomeData(int income) {
  EditColumn("Incomes", &StaticLevel::incomes, &StaticLevel::set_incomes, income);
}

void EditorLevel::HandleTargetData(const std::vector<EShopItemId>& ids) {
  EditColumn("TargetsIds", &StaticLevel::targets_ids, &StaticLevel::set_targets_ids, ids);
}

void EditorLevel::HandleSrcData(const std::vector<EShopItemId>& ids) {
  EditColumn("SrcIds", &StaticLevel::src_ids, &StaticLevel::set_src_ids, ids);
}

// Works on a copy of the grade's role list and stores the list as a whole. Adding a role already
// present, or replacing with one, leaves the list as it was, so these edits create no duplicates.
void EditorLevel::HandleRoleData(EEditType edit, int role_id) {
  if (!HasLevel()) return;
  std::vector<int> roles = cur_level_->level_role_ids(grade());
  const bool present = Utils::existVectorElement(roles, role_id);
  // BindRoleCell puts the role to be taken out into the OK button's tag before the picker opens
  // for a replacement. The tag matters only for kReplace, and a role no longer in the list changes
  // nothing.
  const int replaced = Utils::GetVectorElementIndex(roles, role_picker_.ok->tag());
  if (edit == EEditType::kAdd && !present) roles.push_back(role_id);
  if (edit == EEditType::kRemove) Utils::RemoveVectorElement(roles, role_id);
  if (edit == EEditType::kReplace && !present && replaced >= 0) roles[replaced] = role_id;
  EditColumn(nullptr, &StaticLevel::role_ids, &StaticLevel::set_role_ids, roles);
}

// Redraws the selected level's row, found by the level id in its tag. Without a selected level, a
// chapter or such a row it does nothing.
void EditorLevel::UpdateCurLevelData() {
  if (!cur_level_ || !cur_chapter_) return;
  auto* line = dynamic_cast<Widget*>(levels_.view->GetChildByTag(cur_level_->id()));
  if (!line) return;
  int index = cur_chapter_->level_index(cur_level_->id());
  // The hard level is not among the chapter's indexed levels, so it takes the index after the
  // last: with 20 levels, 0 to 19 are ordinary and 20 is the hard one.
  if (index < 0 && cur_level_->id() == cur_chapter_->hard_level_id()) index = cur_chapter_->level_size();
  if (index >= 0) RefreshEachLevel(index, line, grade());
}

// Settles the numbers in order of dependence: dishes, orders, limit, objective. Later ranges are
// computed from the local `foods` and `missions`, which carry the clamped counts forward. A flag
// left off generally spares the number just chosen.
void EditorLevel::UpdateLevelCore(const Clamped& clamped) {
  if (!HasLevel()) return;
  CustomLevelData& data = level_data();
  int foods = cur_level_->food_size(grade());
  int missions = cur_level_->mission_size(grade());
  // The panel is refreshed even if the count stays, since the range it offers can have changed.
  const auto restrain_foods = [&](const ValueRange& range) {
    foods = Restrain(foods, range, [this](int value) { HandleFoodSizeData(value); });
    RefreshLevelFoodSize();
  };

  // Kept for comparison: if 12 dishes are cut to 10, the orders are clamped as well, even when
  // `clamped.missions` is off.
  const int listed_foods = foods;
  if (clamped.foods) {
    data.UpdateMissionsFood();
    restrain_foods(data.GetFoodsNumRange());
  }
  // Dishes that the income pulls in or out after an order count was chosen for them would leave orders with no dish,
  // or dishes with no order: the orders then follow the dishes, as they do after the dishes are edited.
  if (clamped.missions || foods != listed_foods) {
    missions = Restrain(missions, data.GetMissionsNumRange(foods), [this](int value) { HandleMissionSizeData(value); });
    RefreshLevelMissionSize();
    // The first pass took the dish range without an order count. Now that the orders are settled,
    // the dishes are checked once more against them.
    if (clamped.foods && clamped.missions) restrain_foods(data.GetFoodsNumRange(missions));
  }

  const ELevelLimitType limit_type = cur_level_->level_limit_type(grade());
  // A guest limit equals the order count, so it is overwritten whatever was chosen before. This
  // comes before the clamp below, which reads the limit anew from the level.
  if (limit_type == ELevelLimitType::kGuests) HandleLimitData(limit_type, missions);
  if (clamped.limit) {
    Restrain(cur_level_->level_limit(grade()), data.GetLimitRange(foods, missions),
             [&](int value) { HandleLimitData(limit_type, value); });
  }
  if (clamped.limit || limit_type == ELevelLimitType::kGuests) RefreshLevelLimit();

  if (clamped.objective) {
    Restrain(cur_level_->level_objective(grade()), data.GetObjectiveRange(foods),
             [this](int value) { HandleObjectiveData(cur_level_->level_objective_type(grade()), value); });
    RefreshLevelObjective();
    RefreshObjective();
  }
  RefreshLevelPrefabIncome();
}

// After a change of the targets, the sources, the preview level or the income.
void EditorLevel::UpdateEverything() {
  UpdateLevelCore({.foods = true, .missions = true, .objective = true, .limit = true});
  RefreshMissions({});
}

void EditorLevel::UpdateLevelFoodSize() {
  UpdateLevelCore({.missions = true, .objective = true, .limit = true});
  RefreshMissions({});
}

// `missions` stays off to keep the chosen count, yet UpdateLevelCore still clamps it if the dish
// count has to change.
void EditorLevel::UpdateLevelMissionSize() {
  UpdateLevelCore({.foods = true, .objective = true, .limit = true});
  RefreshMissions({});
}

// With served orders as the goal the dishes are bound to the orders and the orders to the income, otherwise the orders
// to the dishes. Panels left with the old objective's ranges would offer counts whose orders leave dishes over, or
// lack them.
void EditorLevel::UpdateLevelObjectiveSelect() {
  UpdateLevelCore({.objective = true});
  RefreshLevelFoodSize();
  RefreshLevelMissionSize();
}

// RefreshLimitSelect stores a new type with the old number and then calls this, which pulls that
// number into the range or, for guests, replaces it with the order count.
void EditorLevel::UpdateLevelLimit() {
  UpdateLevelCore({.limit = true});
  RefreshLimit();
}

void EditorLevel::UpdateLevelRevive() {
  UpdateLevelCore({.limit = true});
  RefreshLevelRevive();
}

void EditorLevel::UpdateLevelAppear() {
  UpdateLevelCore({.limit = true});
  RefreshLevelAppear();
  RefreshMissions({});
}

void EditorLevel::UpdateLevelCellMax() {
  UpdateEverything();
  RefreshLevelCellMax();
}

// Empty text is no error: it just brings back the stored income. Both refusals pass `restore` to
// the message and return early, so the system UI is not hidden on those paths.
void EditorLevel::AcceptIncome(const std::string& text) {
  if (!cur_level_) return;
  const auto restore = Guard([this] { RefreshLevelPrefabIncome(); });
  if (text.starts_with('0')) return ShowEditorMessage("MUST INPUT ( >= 1 ) !!!", restore);

  int income = 0;
  // The whole text must be a positive int: "12a" stops before the end, "-5" parses but is not
  // positive, and "99999999999" overflows, so all three are refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), income);
  if (text.empty()) {
    restore();
  } else if (error != std::errc{} || end != text.data() + text.size() || income <= 0) {
    return ShowEditorMessage(kNotANumber, restore);
  } else {
    HandlePrefabIncomeData(income);
    UpdateLevelPrefabIncome();
  }
  Common::SharedPlatform().HideDeviceSystemUI();
}

// Works from the shared table, which EditColumn has kept up to date. Role edits name no column and
// so are not written to it by this code.
void EditorLevel::SaveLevels() {
  const std::string path = StaticLevelTbl::GetEditorLevelCondigPath();
  Log("----c++-----EditorLevel::SaveLevels----{}", path);
  SaveAndShareTable(StaticLevelTbl::SharedStaticLevelTbl(), path);
}

// Reads the level itself instead of the table, so role lists are included. Each list covers the
// level's grades, not just the current one.
void EditorLevel::ShareLevels() {
  if (!cur_level_) return;
  const StaticLevel& level = *cur_level_;
  ShareFields({
      {"level_id", Utils::toStringFromInt(level.id())},
      {"objective_type", CellText(level.levels_objective_type())},
      {"objective", CellText(level.levels_objective())},
      {"limit_type", CellText(level.levels_limit_type())},
      {"limit", CellText(level.levels_limit())},
      {"condition", CellText(level.levels_condition_type())},
      {"food_size", CellText(level.foods_size())},
      {"mission_size", CellText(level.missions_size())},
      {"revive", CellText(level.revive_times())},
      {"appear", CellText(level.appears())},
      {"waiting", CellText(level.levels_waiting_time())},
      {"src", CellText(level.src_ids())},
      {"targets", CellText(level.targets_ids())},
      {"roles_id", CellText(level.role_ids())},
  });
}
