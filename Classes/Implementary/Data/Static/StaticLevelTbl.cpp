/*
 * Turns rows into level records, answers questions about one grade of a level, and loads the table
 * of levels. Read gives each cell the field's present value as fallback, so one method both fills
 * a new record and patches an old one. The getters turn a grade into a list index through
 * grade_index, and the type numbers found there pick labels and icons from constant tables. Load
 * reads the file first and the overlays after it, so that remote values win over the file's.
 */
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

constexpr int kMaxGrades = 3;
// The length of a grade's inner list in LevelsFlowParams.
constexpr int kFlowTypes = 10;
// Areas whose level config group has this number get the area overlay.
constexpr int kAreaOverlayGroup = 1;

// The single conditions, as bits.
constexpr unsigned kGuest = 1;
constexpr unsigned kDustbin = 2;
constexpr unsigned kFood = 4;
constexpr unsigned kSubmit = 8;

// Entries are found by position, so their order must follow the enum. `includes` is a mask of the
// single conditions: "food & guest" is 4 | 1 = 5.
struct Condition {
  const char* label;
  unsigned includes;
  EResId icon;
  EResId big_icon;
};

// By ELevelConditionType.
constexpr std::array<Condition, 15> kConditions{{
    {"null", 0, {}, {}},
    {"guest", kGuest, EResId::kConditionFailedGuest, EResId::kConditionGuestBig},
    {"dustbin", kDustbin, EResId::kConditionFailedTrash, EResId::kConditionDustbinBig},
    {"food", kFood, EResId::kConditionFailedScorch, EResId::kConditionFoodBig},
    {"food & guest", kFood | kGuest, EResId::kConditionFoodGuest, EResId::kConditionFoodGuestBig},
    {"dustbin & guest", kDustbin | kGuest, EResId::kConditionDustbinGuest, EResId::kConditionDustbinGuestBig},
    {"dustbin & food", kDustbin | kFood, EResId::kConditionDustbinFood, EResId::kConditionDustbinFoodBig},
    {"dustbin & food & guest", kDustbin | kFood | kGuest, EResId::kConditionDustbinFoodGuest,
     EResId::kConditionDustbinFoodGuestBig},
    {"submit", kSubmit, EResId::kConditionFailedWrongDish, EResId::kConditionSubmitBig},
    {"submit & guest", kSubmit | kGuest, EResId::kConditionSubmitGuest, EResId::kConditionSubmitGuestBig},
    {"submit & dusbin", kSubmit | kDustbin, EResId::kConditionSubmitDustbin, EResId::kConditionSubmitDustbinBig},
    {"submit & food", kSubmit | kFood, EResId::kConditionSubmitFood, EResId::kConditionSubmitFoodBig},
    {"submit & guest & food", kSubmit | kGuest | kFood, EResId::kConditionSubmitGuestFood,
     EResId::kConditionSubmitGuestFoodBig},
    {"submit & guest & dusbin", kSubmit | kGuest | kDustbin, EResId::kConditionSubmitGuestDustbin,
     EResId::kConditionSubmitGuestDustbinBig},
    {"submit & dusbin & food", kSubmit | kDustbin | kFood, EResId::kConditionSubmitDustbinFood,
     EResId::kConditionSubmitDustbinFoodBig},
}};

// Objectives leave `big_icon` at the zero id, since only limits are shown with a big picture here.
struct Kind {
  const char* label;
  EResId icon;
  EResId big_icon{};
};

// By ELevelObjectiveType and ELevelLimitType.
constexpr std::array<Kind, 5> kObjectives{{
    {"", {}},
    {"Turnover:", EResId::kIconCoin},
    {"Fee:", EResId::kIconLove},
    {"Food:", EResId::kIconDish},
    {"Combo", EResId::kObjectiveCombo},
}};
constexpr std::array<Kind, 3> kLimits{{
    {"", {}},
    {"Duration:", EResId::kLimitDuration, EResId::kLimitDurationBig},
    {"GuestNum:", EResId::kLimitGuests, EResId::kLimitGuestsBig},
}};

// A type that the table does not know counts as none.
template <class Table, class Type>
const auto& Describe(const Table& table, Type type) {
  // A negative number becomes a huge size_t and so fails the same check. With the 3 entries of
  // kLimits, type 3 gives entry 0.
  return table[static_cast<size_t>(type) < table.size() ? static_cast<size_t>(type) : 0];
}

// Null stands for no picture, as for the first entry of each table above, so callers must be ready
// for it.
const StaticRes* Icon(EResId id) {
  return id == EResId{} ? nullptr : StaticResTbl::SharedStaticResTbl().static_res(id);
}

}  // namespace

// A cell that the row lacks keeps the field's value, but a list cell that is present replaces the
// whole list. To change one grade, an overlay must therefore give the entries of all grades.
void StaticLevel::Read(RowReader& row) {
  set_level_id(row.Int("LevelID", level_id_));
  set_chapter_id(row.Int("ChapterID", chapter_id_));
  get_key_ = row.List<int>("GetKey", get_key_);
  get_exp_ = row.List<int>("GetExp", get_exp_);
  levels_start_time_ = row.List<int>("StartTime", levels_start_time_);
  set_levels_waiting_time(row.List<int>("WaitingTime", levels_waiting_time_));
  set_recover_time(row.Int("RecoverTime", recover_time_));
  set_fee_waiting_weight(row.Int("FeeWaitingWeight", fee_waiting_weight_));
  set_levels_objective_type(row.List<int>("ObjectiveType", levels_objective_type_));
  set_levels_objective(row.List<int>("Objective", levels_objective_));
  set_levels_limit_type(row.List<int>("LimitType", levels_limit_type_));
  set_levels_limit(row.List<int>("Limit", levels_limit_));
  set_levels_condition_type(row.List<int>("ConditionType", levels_condition_type_));
  set_role_ids(row.Rows<int>("RoleIds", role_ids_));
  set_incomes(row.List<int>("Incomes", incomes_));
  set_foods_size(row.List<int>("FoodsSize", foods_size_));
  set_missions_size(row.List<int>("MissionsSize", missions_size_));
  set_src_ids(row.Rows<EShopItemId>("SrcIds", src_ids_));
  set_targets_ids(row.Rows<EShopItemId>("TargetsIds", targets_ids_));
  set_revive_times(row.List<int>("ReviveTimes", revive_times_));
  set_appears(row.List<int>("Appear", appears_));
  set_cell_max_num(row.List<int>("CellMaxSize", cell_max_num_));
  failed_reference_ = row.List<int>("FailedReference", failed_reference_);
  levels_flow_params_ = row.Rows<int>("LevelsFlowParams", levels_flow_params_);
}

int StaticLevel::grade_index(Grade grade) {
  engine::Verify(grade >= Grade::kUnlocked && grade <= Grade::kGrade3);
  // Grade number 3 gives index 2, and a number of 0 shares index 0 with number 1. The clamp holds
  // the range even if Verify returns after a bad grade.
  return std::clamp(ToInt(grade) - 1, 0, kMaxGrades - 1);
}

// With 10, 20 and 30 in get_exp_, index 1 gives 30 and kAllGrades gives 60. kAllGrades is handled
// first because grade_index() can only name a single grade.
int StaticLevel::exp_total(Grade grade) const {
  return grade == Grade::kAllGrades ? Sum(get_exp_) : SumThrough(get_exp_, grade_index(grade));
}

// The conversion does not check the number, so the result may be no known type; Describe() then
// falls back to entry 0.
ELevelObjectiveType StaticLevel::level_objective_type(Grade grade) const {
  return ELevelObjectiveType{OfGrade(levels_objective_type_, grade)};
}

ELevelLimitType StaticLevel::level_limit_type(Grade grade) const {
  return ELevelLimitType{OfGrade(levels_limit_type_, grade)};
}

ELevelConditionType StaticLevel::level_condition_type(Grade grade) const {
  return ELevelConditionType{OfGrade(levels_condition_type_, grade)};
}

// A grade of "food & guest" (5) matches guest (1), as 5 & 1 is not 0. A combination matches only
// itself: asking a "dustbin & food & guest" grade for "food & guest" gives false.
bool StaticLevel::is_level_condition(Grade grade, ELevelConditionType condition) const {
  const ELevelConditionType type = level_condition_type(grade);
  const unsigned wanted = Describe(kConditions, condition).includes;
  // Taking away the lowest set bit leaves 0 for a single bit: 4 & 3 is 0, but 5 & 4 is 4. "null"
  // has no bits and passes too, yet the mask test below then fails, so it matches only by
  // equality.
  const bool is_single = (wanted & (wanted - 1)) == 0;
  return type == condition || (is_single && (Describe(kConditions, type).includes & wanted) != 0);
}

// Two steps: the grade picks an inner list, then the flow type picks the entry in it.
int StaticLevel::levels_flow_param(Grade grade, EUserLevelsFlowType flow) const {
  return ItemAt(OfGrade(levels_flow_params_, grade), flow, kFlowTypes);
}

bool StaticLevel::exist_target_id(Grade grade, EShopItemId id) const {
  return Utils::ExistVectorElement(OfGrade(targets_ids_, grade), id);
}

bool StaticLevel::exist_src_id(Grade grade, EShopItemId id) const {
  return Utils::ExistVectorElement(OfGrade(src_ids_, grade), id);
}

bool StaticLevel::is_level_role_exist(Grade grade, int role_id) const {
  return Utils::ExistVectorElement(OfGrade(role_ids_, grade), role_id);
}

// The number of grades comes from incomes_, so a key listed past it does not count: two incomes
// with keys 0, 0, 1 give no key. Only the value 1 means a key.
bool StaticLevel::is_key(Grade grade) const {
  const int index = grade_index(grade);
  return index < grade_num() && ItemOrNone(get_key_, index) == 1;
}

// Grades are tried in ascending order, so with keys 0, 1, 1 the second grade is returned.
ELevelProgressType StaticLevel::key_progress() const {
  for (const Grade grade : {Grade::kGrade1, Grade::kGrade2, Grade::kGrade3}) {
    if (is_key(grade)) return grade;
  }
  return Grade::kAllGrades;
}

const StaticRes* StaticLevel::level_objective_icon(Grade grade) const {
  return Icon(Describe(kObjectives, level_objective_type(grade)).icon);
}

const StaticRes* StaticLevel::level_limit_icon(Grade grade) const {
  return Icon(Describe(kLimits, level_limit_type(grade)).icon);
}

const StaticRes* StaticLevel::level_limit_icon_big(Grade grade) const {
  return Icon(Describe(kLimits, level_limit_type(grade)).big_icon);
}

const StaticRes* StaticLevel::level_condition_icon_res(ELevelConditionType condition) {
  return Icon(Describe(kConditions, condition).icon);
}

const StaticRes* StaticLevel::level_condition_icon(Grade grade) const {
  return level_condition_icon_res(level_condition_type(grade));
}

const StaticRes* StaticLevel::level_condition_icon_big(Grade grade) const {
  return Icon(Describe(kConditions, level_condition_type(grade)).big_icon);
}

std::string StaticLevel::ConditionLabel(ELevelConditionType condition) {
  return Describe(kConditions, condition).label;
}

std::string StaticLevel::level_title_str(Grade grade) const {
  return fmt::format("Chapter.{} - Level.{} - Progress.{}", chapter_id_, level_id_, ToInt(grade));
}

// Chapter 2, level 5 and grade number 3 give "2-5-3".
std::string StaticLevel::level_name_str(Grade grade) const {
  return fmt::format("{}-{}-{}", chapter_id_, level_id_, ToInt(grade));
}

// Objective and limit labels bring their own colon where they have one, so the format joins label
// and value directly, as in "Turnover:500".
std::string StaticLevel::level_data_str(Grade grade) const {
  return fmt::format(
      "Income:{} , {}{} , {}{} , Condition:{} , Food:{} , Mission:{} , Revive:{} , Appear:{} , Waiting:{} , "
      "CellMax:{} , SrcIds:{} , Target:{}",
      income(grade), Describe(kObjectives, level_objective_type(grade)).label, level_objective(grade),
      Describe(kLimits, level_limit_type(grade)).label, level_limit(grade), ConditionLabel(level_condition_type(grade)),
      food_size(grade), mission_size(grade), revive(grade), appear(grade), waiting_time(grade), cell_max(grade),
      Utils::ToStringFromIntArray(ToInts(src_ids(grade))), Utils::ToStringFromIntArray(ToInts(target_ids(grade))));
}

// A duration is shown as a time and a guest limit as a plain number; a level without either limit
// shows 0.
std::string StaticLevel::level_limit_str(Grade grade) const {
  const ELevelLimitType type = level_limit_type(grade);
  if (type != ELevelLimitType::kDuration)
    return Utils::toStringFromInt(type == ELevelLimitType::kGuests ? level_limit(grade) : 0);
  return Utils::toStringForHourMinSecTime(static_cast<float>(level_limit(grade)));
}

StaticLevelTbl& StaticLevelTbl::SharedStaticLevelTbl() {
  static StaticLevelTbl table;
  return table;
}

// Returns false when the file cannot be loaded, and then no overlay is applied. What the overlays
// do has no effect on the result.
bool StaticLevelTbl::Load(const std::string& path) {
  const UserInfo& user = UserInfo::SharedUserInfo();
  const std::string edited = user.is_edit() ? GetEditorLevelCondigPath() : "";
  // Goes before loading, so that a failed load does not leave the document of an earlier one
  // behind.
  DestroyJson();
  if (!LoadFile(EditedFileOr(edited, path), user.is_edit())) return false;
  // Editing and debugging work on the rows just as the file gives them.
  if (!user.is_edit() && !user.is_debug()) {
    ApplyOverlay(EOnlineParamId::kLevelOverlay);
    // The area overlay comes second, so it wins where both set the same cell: a recover time of 5
    // from the first and 8 from this one ends as 8.
    if (const EOnlineParamId area = GetUserLevelConfigOnlineID(); area != EOnlineParamId::kNone) ApplyOverlay(area);
  }
  return true;
}

void StaticLevelTbl::Clear() {
  DestroyJson();
  // The base must be named, as a plain Clear() would call this method again without end.
  StaticTable::Clear();
}

std::string StaticLevelTbl::GetEditorLevelCondigPath() {
  return Common::SharedPlatform().GetSDCardPath("level_tbl.json");
}

EOnlineParamId StaticLevelTbl::GetUserLevelConfigOnlineID() {
  const GrowthArea* area =
      GrowthAreaTbl::SharedGrowthAreaTbl().GetAreaFromCode(UserInfo::SharedUserInfo().user_area_code());
  // An area code without a matching area gives null, which counts as having no overlay.
  return area && area->level_config_group_type() == kAreaOverlayGroup ? EOnlineParamId::kAreaLevelOverlay
                                                                      : EOnlineParamId::kNone;
}

// Patch() changes the rows already in the table, so the file must be loaded before this is called.
void StaticLevelTbl::ApplyOverlay(EOnlineParamId id) {
  OnlineParamTbl::SharedOnlineParamTbl().ReadTable(id, [this](const auto& root, auto source) { Patch(root, source); });
}
