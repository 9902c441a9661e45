/*
 * Puts a level's static figures into words, icons and codes: objective, limit and condition tips,
 * titles, experience and the labels sent to analytics. Most methods take a grade, read one type or
 * number for it from static_level_, and pick a text or picture by the answer. The type tests, such
 * as IsObjectiveLoveType, are shared with the difficulty sums in LevelInfoDifficulty.cpp, so a
 * change to one of them moves the limits and waiting times too. Nothing here changes the level;
 * where no grade is passed, the level's own cur_progress_ or next_progress() decides.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"

namespace {

using Grade = ELevelProgressType;
using Condition = ELevelConditionType;

struct TripleCondition {
  Condition type;
  std::array<Condition, 3> shown;
};

// A row joins a condition to the three simple ones it is shown as. The order within a row is the
// order of the icons: index 0 of kSubmitDustbinFood is kDustbin, index 2 is kSubmit. A condition
// without a row gets no icons by index.
constexpr TripleCondition kTriples[] = {
    {Condition::kDustbinFoodGuest, {Condition::kGuest, Condition::kDustbin, Condition::kFood}},
    {Condition::kSubmitGuestFood, {Condition::kGuest, Condition::kFood, Condition::kSubmit}},
    {Condition::kSubmitGuestDustbin, {Condition::kGuest, Condition::kSubmit, Condition::kDustbin}},
    {Condition::kSubmitDustbinFood, {Condition::kDustbin, Condition::kFood, Condition::kSubmit}},
};

}  // namespace

ELevelObjectiveType LevelInfo::GetObjectiveType(Grade grade) const {
  return static_level_->level_objective_type(grade);
}
int LevelInfo::GetObjective(Grade grade) const { return static_level_->level_objective(grade); }

bool LevelInfo::IsObjectiveTurnoverType(Grade grade) const {
  return GetObjectiveType(grade) == ELevelObjectiveType::kTurnover;
}
// The data call this objective kFee, and the dish objective of the next method kFood; callers go
// by the names of these tests.
bool LevelInfo::IsObjectiveLoveType(Grade grade) const { return GetObjectiveType(grade) == ELevelObjectiveType::kFee; }
bool LevelInfo::IsObjectiveDishType(Grade grade) const { return GetObjectiveType(grade) == ELevelObjectiveType::kFood; }
bool LevelInfo::IsObjectiveComboType(Grade grade) const {
  return GetObjectiveType(grade) == ELevelObjectiveType::kCombo;
}

// The amount comes straight from the table, as the difficulty degree moves the limit and never the
// objective. An objective outside the four types gives an empty string.
std::string LevelInfo::GetObjectiveTips(Grade grade) const {
  const int amount = GetObjective(grade);
  if (IsObjectiveTurnoverType(grade)) return GameText(EStringId::kObjectiveCoinsTip, amount);
  if (IsObjectiveLoveType(grade)) return GameText(EStringId::kObjectiveLoveTip, amount);
  if (IsObjectiveDishType(grade)) return GameText(EStringId::kObjectiveDishesTip, amount);
  if (IsObjectiveComboType(grade)) return GameText(EStringId::kObjectiveComboTip, amount);
  return {};
}

const StaticRes* LevelInfo::GetObjectiveIconRes(Grade grade) const {
  const MapInfo* map = User().GetMapList().GetCurMap();
  // The coin belongs to the map the player is on now, not to the map of this level's chapter.
  // Party levels, and a player with no current map, fall back to the table's icon.
  if (map && IsObjectiveTurnoverType(grade) && !IsPartyLevel()) return map->GetMapCoinIcon();
  return static_level_->level_objective_icon(grade);
}

std::string LevelInfo::GetObjectiveTitleStr(Grade grade) const {
  const std::string& title = GameText(EStringId::kObjective);
  // Hard comes first: such a level is titled a challenge even if its grade also needs revives, so
  // a title carries one mark at most.
  if (IsHardLevel()) return title + " - " + GameText(EStringId::kChallengeLevel);
  return IsLevelNeedRevive(grade) ? title + " - " + GameText(EStringId::kToughLevel) : title;
}

ELevelLimitType LevelInfo::GetLimitType(Grade grade) const { return static_level_->level_limit_type(grade); }
bool LevelInfo::IsLimitDuration(Grade grade) const { return GetLimitType(grade) == ELevelLimitType::kDuration; }
bool LevelInfo::IsLimitGuest(Grade grade) const { return GetLimitType(grade) == ELevelLimitType::kGuests; }
const StaticRes* LevelInfo::GetLimitIconRes(Grade grade) const { return static_level_->level_limit_icon(grade); }
const StaticRes* LevelInfo::GetLimitIconResBig(Grade grade) const { return static_level_->level_limit_icon_big(grade); }

// Goes through GetLimit, so the clock already holds the seconds that the difficulty degree gave or
// took. The limit's type is not checked here: a guest limit would be written as a time as well, so
// ask IsLimitDuration first.
std::string LevelInfo::GetLimitForCoolDownTime(Grade grade) const {
  return ClockText(static_cast<float>(GetLimit(grade)));
}

// Whatever is not a duration gets the guests text, not just kGuests.
std::string LevelInfo::GetLimitTips(Grade grade) const {
  return GameText(IsLimitDuration(grade) ? EStringId::kLimitTimeTip : EStringId::kLimitGuestsTip);
}

Condition LevelInfo::GetConditionType(Grade grade) const { return static_level_->level_condition_type(grade); }
// The four IsNo... tests that name a condition go through this question to the table, while
// IsNoCondition compares the grade's own type with kNone.
bool LevelInfo::CheckCondition(Grade grade, Condition condition) const {
  return static_level_->is_level_condition(grade, condition);
}
bool LevelInfo::IsNoCondition(Grade grade) const { return GetConditionType(grade) == Condition::kNone; }
bool LevelInfo::IsNoGuestGoneCondition(Grade grade) const { return CheckCondition(grade, Condition::kGuest); }
bool LevelInfo::IsNoDustbinUsedCondition(Grade grade) const { return CheckCondition(grade, Condition::kDustbin); }
bool LevelInfo::IsNoFoodFailedCondition(Grade grade) const { return CheckCondition(grade, Condition::kFood); }
bool LevelInfo::IsNoSubmitErrorCondition(Grade grade) const { return CheckCondition(grade, Condition::kSubmit); }

const StaticRes* LevelInfo::GetConditionIconRes(Grade grade) const {
  return static_level_->level_condition_icon(grade);
}
const StaticRes* LevelInfo::GetConditionIconResBig(Grade grade) const {
  return static_level_->level_condition_icon_big(grade);
}

const StaticRes* LevelInfo::GetConditionIconResForIndex(Grade grade, int index) const {
  const auto* triple = std::ranges::find(kTriples, GetConditionType(grade), &TripleCondition::type);
  // The end test must come first, since `shown` cannot be read through the end pointer. With
  // kSubmitGuestFood, index 2 gives the kSubmit icon, while 3 and -1 give null; std::ssize is
  // signed, so the comparison with an int index holds.
  if (triple == std::end(kTriples) || index < 0 || index >= std::ssize(triple->shown)) return nullptr;
  return StaticLevel::level_condition_icon_res(triple->shown[index]);
}

// The first test that holds decides, in the order dustbin, food, guest, submit; further conditions
// of the same grade add no text. Empty when none holds.
std::string LevelInfo::GetConditionTips(Grade grade) const {
  if (IsNoDustbinUsedCondition(grade)) return GameText(EStringId::kConditionDustbinTip);
  if (IsNoFoodFailedCondition(grade)) return GameText(EStringId::kConditionScorchTip);
  if (IsNoGuestGoneCondition(grade)) return GameText(EStringId::kConditionGuestTip);
  if (IsNoSubmitErrorCondition(grade)) return GameText(EStringId::kBreachWrongDishTip);
  return {};
}

// Replaces whatever the vector held; nothing is appended.
void LevelInfo::GetGuestIds(Grade grade, std::vector<int>& role_ids) const {
  role_ids = static_level_->level_role_ids(grade);
}
int LevelInfo::GetMissionSize(Grade grade) const { return static_level_->mission_size(grade); }
float LevelInfo::GetMissionStartTime(Grade grade) const { return static_level_->level_start_time(grade); }
// The level details ask this of every level they show at the grade its next pass aims at, and for a level not open
// yet that lies below the first: the table would tell of the grade as a caller's mistake, and answer the first grade's
// count all the same, so the first grade is read at once.
bool LevelInfo::IsLevelNeedRevive(Grade grade) const {
  return static_level_->revive(std::max(grade, Grade::kGrade1)) > 0;
}

// Experience for the grade still to be won, and 0 once there is none, so the table is not asked
// for a grade past the last. GetCurRewardExp reads the grade already reached, and
// GetPassedLevelExp the table's total at that grade, or 0 before the first pass.
int LevelInfo::GetLevelExp() const { return CanLevelGradeUp() ? static_level_->exp(next_progress()) : 0; }
int LevelInfo::GetCurRewardExp() const { return static_level_->exp(cur_progress_); }
int LevelInfo::GetPassedLevelExp() const { return IsLevelOncePass() ? static_level_->exp_total(cur_progress_) : 0; }
int LevelInfo::GetLevelIncome(Grade grade) const { return static_level_->income(grade); }
int LevelInfo::GetCurReviveCost() const { return GemPrice(EGameEconomyId::kRevive); }

// Pads to two digits, so level 7 is "07"; GetLevelCode does not pad, and gives "3-7" for level 7
// of chapter 3.
std::string LevelInfo::GetLevelName() const { return fmt::format("{:02}", level_id()); }
std::string LevelInfo::GetLevelCode() const { return fmt::format("{}-{}", chapter_id(), level_id()); }

std::string LevelInfo::GetLevelFullName() const {
  if (IsHardLevel()) return GameText(EStringId::kHardLevel);
  return GameText(EStringId::kLevel) + " " + (IsPartyLevel() ? GetLevelName() : GetLevelCode());
}

std::string LevelInfo::GetLevelTitle() const {
  return IsHardLevel() ? GameText(EStringId::kHardLevel) : GameText(EStringId::kLevelTitle, level_id());
}

// Looks up the map by the level's own chapter, so the code does not depend on where the player
// stands. A chapter without a map gives "map0".
std::string LevelInfo::GetAnalyticMapCode() const {
  const MapInfo* map = User().GetMapList().GetMapForChapterID(chapter_id());
  return fmt::format("map{}", map ? map->id() : 0);
}

std::string LevelInfo::GetAnalyticChapterCode() const { return fmt::format("chapter{:02}", chapter_id()); }
// The suffix is the numeric value of the progress reached, so one level reports different codes as
// it is graded up: level 7 at progress value 2 is "level07_2".
std::string LevelInfo::GetAnalyticLevelCode() const {
  return fmt::format("level{:02}_{}", level_id(), ToInt(cur_progress_));
}
