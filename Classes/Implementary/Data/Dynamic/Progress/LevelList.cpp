/*
 * Carries the player's plays into the levels, the chapter list and the saved records, and sums up
 * wins, losses, quits and used props in user_levels_flow_. EnterLevel fills run_, which later
 * calls read to know the level played last. When a play ends, the streaks change first, then the
 * flow, which multiplies by them, and the records are written after both. Two records are kept:
 * one row for each level, and a single global row with the flow, the streaks and the count of
 * wins.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"

#include <optional>
#include <utility>

#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/GameItemEntry.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Enums/EGameObjectType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Data/Enums/EUserLevelsFlowType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

using Grade = ELevelProgressType;
using Flow = EUserLevelsFlowType;

// The fields of a level's stored row, after its id.
struct LevelFields {
  // Must equal the number of fields that Read takes, as rows are told apart from their ids by it.
  // A new field has to be added here, in Read, FieldsOf and Apply, and in the row that
  // SaveLeveslInfo builds.
  static constexpr int kCount = 7;

  Grade progress{};
  int failed = 0;
  int revives = 0;
  int income = 0;
  bool is_replay = false;
  int degree = 0;
  int near_misses = 0;

  // This order is the stored format, and SaveLeveslInfo writes the same one. Swapping two fields
  // would misread the rows players already have.
  bool Read(StoredRow& row) { return row.Read(progress, failed, revives, income, is_replay, degree, near_misses); }
};

// Filled by position, so the values must follow the order of the members; several are plain ints,
// and a swap among them would compile without a word.
LevelFields FieldsOf(const LevelInfo& level) {
  return {
      level.cur_progress(), level.cur_grade_failed_count(),      level.cur_grade_revive_count(), level.highest_income(),
      level.is_replay(),    level.cur_grade_difficulty_degree(), level.cur_grade_edged_count()};
}

void Apply(const LevelFields& fields, LevelInfo& level) {
  level.set_cur_progress(fields.progress);
  level.set_cur_grade_failed_count(fields.failed);
  level.set_cur_grade_revive_count(fields.revives);
  level.set_highest_income(fields.income);
  level.set_is_replay(fields.is_replay);
  level.set_cur_grade_difficulty_degree(fields.degree);
  level.set_cur_grade_edged_count(fields.near_misses);
}

// The kinds are tried in turn, and the first that fits decides. A prop of none of them gives no
// flow type, and RecordUsedPropId then leaves the flow alone.
std::optional<Flow> FlowOf(const FunctionProp& prop) {
  if (prop.is_revive_type()) return Flow::kReviveProp;
  if (prop.is_attach_type()) return Flow::kAttachProp;
  if (prop.is_moment_type()) return prop.is_main_type() ? Flow::kMainMomentProp : Flow::kMomentProp;
  return {};
}

bool IsActive(EFunctionPropId id) {
  const FunctionPropInfo* booster = User().GetFunctionPropList().function_prop_info_for_id(id);
  return booster && booster->CheckActive();
}

}  // namespace

// The order matters: the levels must be in the list before their rows can find them, and the
// chapters open their first levels after the stored progress is in place.
bool LevelList::Initialize() {
  levels_.Fill(StaticLevelTbl::SharedStaticLevelTbl().static_levels(), "Initialize...LevelInfo is null !");
  ReadLevelsInfo();
  ReadLevelsGlobalInfo();
  const bool opened = User().GetChapterList().InitialChapterLevelsOpen();
  // A new version starts the tuning afresh. ResetLevelsDifficultyDegree writes the level rows
  // anyway, newly opened levels included, so the other branch need not run as well.
  if (User().is_version_update_now()) {
    ResetLevelsFlow(true);
    ResetLevelsDifficultyDegree();
  } else if (opened) {
    SaveLeveslInfo();
  }
  engine::Log("----c++-----LevelList::Initialize");
  return true;
}

void LevelList::Clear() {
  levels_.Clear();
  streaks_ = {};
  run_ = {};
  total_play_level_count_ = 0;
}

// Keeps the list filled, unlike Clear. The flow, the count of wins and run_ stay as they are.
void LevelList::Reset() {
  for (LevelInfo* level : levels_) level->Reset();
  streaks_ = {};
}

void LevelList::ReadLevelsInfo() {
  bool mended = false;
  int position = 0;
  for (StoredRow& row : StoredRow::LoadAll(ERecordId::kLevels)) {
    // The position counts from 1 and moves on for unknown levels too, so it remains the row's true
    // place in the record.
    LevelInfo* info = level(row.ReadId(LevelFields::kCount, ++position));
    if (!info) continue;
    // Starts from the level's present values, so whatever Read does not write stays as it was.
    LevelFields fields = FieldsOf(*info);
    fields.Read(row);
    // A progress beyond closed and the third grade names no state: the level could never be played or shown.
    if (fields.progress < Grade::kClosed || fields.progress > Grade::kGrade3) continue;
    Apply(fields, *info);
    // The check is made for each row applied, as |= does not skip its right side. The rows are
    // written once after the loop, and only if some level had to be corrected.
    mended |= info->CheckCurProgress();
  }
  if (mended) SaveLeveslInfo();
}

void LevelList::SaveLeveslInfo() const {
  StoredRow::Rows rows;
  for (const LevelInfo* level : levels_) {
    const auto [progress, failed, revives, income, is_replay, degree, near_misses] = FieldsOf(*level);
    rows.push_back(StoredRow::Of(level->cls_id(), progress, failed, revives, income, is_replay, degree, near_misses));
  }
  StoredRow::SaveAll(ERecordId::kLevels, rows);
}

// Reads in the order that SaveLevelsGlobalInfo writes; the two must change together.
void LevelList::ReadLevelsGlobalInfo() {
  StoredRow::Load(ERecordId::kLevelsGlobal)
      .Read(user_levels_flow_, streaks_.success, streaks_.failed, streaks_.quit, total_play_level_count_);
}

void LevelList::SaveLevelsGlobalInfo() const {
  StoredRow::Of(user_levels_flow_, streaks_.success, streaks_.failed, streaks_.quit, total_play_level_count_)
      .Save(ERecordId::kLevelsGlobal);
}

bool LevelList::CheckLevelsNeedDiscover(const std::string& remote) const {
  return StoredRow::IsRemoteAhead(ERecordId::kLevels, remote, LevelFields::kCount,
                                  [](StoredRow& local_row, StoredRow& remote_row) {
                                    LevelFields here;
                                    LevelFields there;
                                    // Either figure is enough: a local row at kGrade2 with income
                                    // 300 is behind a remote one at kGrade1 with 350. A row that
                                    // cannot be read never counts as ahead, and failures, revives
                                    // and degree are not compared.
                                    return here.Read(local_row) && there.Read(remote_row) &&
                                           (here.progress < there.progress || here.income < there.income);
                                  });
}

// An unknown id, or a level that refuses entry, returns before run_ is touched, so the level
// played last stays the one on record.
LevelInfo* LevelList::EnterLevel(int cls_id, Grade grade, bool update_index) {
  LevelInfo* info = level(cls_id);
  if (!engine::Verify(info) || !info->EnterLevel()) return nullptr;
  run_.chapter_id = info->chapter_id();
  run_.level_id = info->level_id();
  run_.grade = grade;
  // Forgets the failure of the play before, or GetRecommendObj would offer a cure for it after
  // this one.
  run_.failed_condition = ELevelConditionType::kNone;
  User().GetChapterList().EnterLevel(info->chapter_id(), info->level_id(), update_index);
  SaveLeveslInfo();
  run_.enter_level_date = Utils::getSystemTimeFormatForDay();
  User().UpdateGameLevelTimes();
  ++run_.entries;
  ClearUsedPorpIds();
  return info;
}

// Another try at the same level: it counts as an entry and starts with no used props, but run_
// keeps its grade, failed condition and entry date, so ExitLevel counts the minutes from the first
// entry.
void LevelList::ReenterLevel(int cls_id) {
  LevelInfo* info = level(cls_id);
  if (!engine::Verify(info)) return;
  info->ReenterLevel();
  ++run_.entries;
  ClearUsedPorpIds();
}

void LevelList::PassLevel(int cls_id, Grade grade, int income, bool update_index) {
  LevelInfo* info = level(cls_id);
  if (!engine::Verify(info)) return;
  // The streak, the chapter, the next level and the flow move only if the level accepts the pass.
  // Income, the count of wins and both saves follow for any win.
  if (info->PassLevel(grade)) {
    // The members not named become 0, so a win ends the runs of failures and quits: 3 failures
    // followed by a win leave success 1 and failed 0. FailedLevel and QuitLevel use the same form.
    streaks_ = {.success = streaks_.success + 1};
    User().GetChapterList().PassLevel(info->chapter_id(), info->level_id(), update_index);
    if (LevelInfo* next = info->GetNextLevel()) next->LevelUnlock();
    // The streak already includes this win, so the second in a row is the first to count as
    // kPassAgain. Saving is left to SaveLevelsGlobalInfo below.
    UpdateUserLevelsFlow(*info, grade, IsContinuousSuccess() ? Flow::kPassAgain : Flow::kPass, false);
  }
  info->UpdateIncome(income);
  ++total_play_level_count_;
  SaveLevelsGlobalInfo();
  SaveLeveslInfo();
  User().GetGrowthStrategyList().LevelPass();
  User().DecreaseRatePopLevels();
}

void LevelList::FailedLevel(int cls_id, Grade grade, int reached, int best_food_income) {
  LevelInfo* info = level(cls_id);
  if (!engine::Verify(info)) return;
  info->FailLevel(grade, reached, best_food_income);
  User().GetChapterList().FailedLevel(info->chapter_id(), info->level_id());
  streaks_ = {.failed = streaks_.failed + 1};
  // Comes after the streak is raised, since both the choice of kFailAgain and its multiplier read
  // it.
  UpdateUserLevelsFlow(*info, grade, IsContinuousFailed() ? Flow::kFailAgain : Flow::kFail, false);
  SaveLevelsGlobalInfo();
  SaveLeveslInfo();
}

// Leaves the level's own fields alone, so the global row is the only one written here.
void LevelList::QuitLevel(int cls_id, Grade grade) {
  const LevelInfo* info = level(cls_id);
  if (!engine::Verify(info)) return;
  User().GetChapterList().QuitLevel(info->chapter_id(), info->level_id());
  streaks_ = {.quit = streaks_.quit + 1};
  UpdateUserLevelsFlow(*info, grade, IsContinuousQuit() ? Flow::kQuitAgain : Flow::kQuit, false);
  SaveLevelsGlobalInfo();
}

void LevelList::ExitLevel() {
  // A level may be left more than once, or before any was entered; its minutes count once.
  if (!run_.enter_level_date.empty())
    run_.minutes_played += Utils::getMinutesDistanceDate(std::exchange(run_.enter_level_date, {}));
  ClearUsedPorpIds();
  User().GetChapterList().ExitLevel();
}

// An id is listed once per play, but each use moves the flow again. The flow is saved at once, as
// the play may go on for a while before its end is reported.
void LevelList::RecordUsedPropId(const FunctionPropInfo& prop) {
  const int id = prop.function_prop().id();
  if (!Utils::existVectorElement(used_prop_ids(), id)) used_prop_ids_.push_back(id);
  const LevelInfo* last = GetLastLevel();
  const std::optional<Flow> flow = FlowOf(prop.function_prop());
  if (last && flow) UpdateUserLevelsFlow(*last, run_.grade, *flow, true);
}

LevelInfo* LevelList::level(int chapter_id, int level_id) const {
  const ChapterInfo* chapter = User().GetChapterList().chapter(chapter_id);
  return chapter ? chapter->GetLevelForID(level_id) : nullptr;
}

// A level id of 0 means that no level has been entered yet. The answer outlives ExitLevel, so
// screens shown after a play can still ask for it.
LevelInfo* LevelList::GetLastLevel() const {
  return run_.level_id == 0 ? nullptr : level(run_.chapter_id, run_.level_id);
}

int LevelList::GetLastLevelGrade2FeatureParamIndex() const {
  return LevelInfo::LevelGrade2FeatureParamIndex(run_.grade);
}

LevelInfo* LevelList::GetCurProgressLevel() const {
  const ChapterInfo* chapter = User().GetChapterList().GetCurProgressChapter();
  return chapter ? chapter->GetProgressLevel() : nullptr;
}

int LevelList::GetLevelsTotalStars() const { return SumOf(levels_, &LevelInfo::GetStars); }
int LevelList::GetAllLevelsLeftKeys() const { return CountOf(levels_, &LevelInfo::HasKey); }

// A failed condition with a matching active booster wins; otherwise the level played last names
// the upgrade it wishes for at the grade played. With no such level the entry is empty.
GameItemEntry LevelList::GetRecommendObj() const {
  constexpr std::pair<ELevelConditionType, EFunctionPropId> kCures[] = {
      {ELevelConditionType::kFood, EFunctionPropId::kNoCookFailed},
      {ELevelConditionType::kSubmit, EFunctionPropId::kSubmitFoodHelper},
  };
  for (const auto& [condition, cure] : kCures) {
    if (run_.failed_condition == condition && IsActive(cure)) return {EGameObjectType::kFunctionProp, ToInt(cure)};
  }
  const LevelInfo* last = GetLastLevel();
  return last ? last->GetWishLevelupObj(run_.grade) : GameItemEntry();
}

int LevelList::GetUserLevelsFlowMin() const { return ConstantValue(EConstantID::kLevelsFlowMin); }
int LevelList::GetUserLevelsFlowMax() const { return ConstantValue(EConstantID::kLevelsFlowMax); }

// Nothing moves or is saved until the second chapter is open, the same gate that IsTunable sets.
// The table gives the amount, and the repeated types multiply it by their streak: an amount of 2
// at the third win in a row adds 6, so a flow of 7 with a maximum of 10 ends at 10.
void LevelList::UpdateUserLevelsFlow(const LevelInfo& level, Grade grade, Flow type, bool save) {
  if (!User().GetChapterList().Is2ndChapterOpen()) return;
  int amount = level.static_level().levels_flow_param(grade, type);
  if (type == Flow::kPassAgain) amount *= streaks_.success;
  if (type == Flow::kFailAgain) amount *= streaks_.failed;
  if (type == Flow::kQuitAgain) amount *= streaks_.quit;
  user_levels_flow_ = ValueRange{GetUserLevelsFlowMin(), GetUserLevelsFlowMax()}.restrain(user_levels_flow_ + amount);
  User().WriteDevLogInfo("LevelList::UpdateUserLevelsFlow", std::to_string(user_levels_flow_));
  if (save) SaveLevelsGlobalInfo();
}

// The streaks go with the flow; kept, they would multiply the first repeated result after the
// reset.
void LevelList::ResetLevelsFlow(bool save) {
  user_levels_flow_ = 0;
  streaks_ = {};
  if (save) SaveLevelsGlobalInfo();
}

void LevelList::ResetLevelsDifficultyDegree() {
  for (LevelInfo* level : levels_) level->ResetCurGradeDifficultyDegree();
  SaveLeveslInfo();
}

// Once granted, the gift stays until it is taken or discarded: a later refusal from
// CheckFreeGiftVideo does not withdraw it.
bool LevelList::CheckAdGiftGot() {
  if (User().CheckFreeGiftVideo()) is_ad_gift_ = true;
  return is_ad_gift();
}

// Tells the user's data that the offer is used up, which GetAdGiftReward does not; both clear the
// flag.
void LevelList::DiscardAdGiftReward() {
  User().HandleFreeGiftVideo();
  is_ad_gift_ = false;
}
