/*
 * Tracks one level from closed through locked and unlocked to its third grade, along with the
 * failures, revives and near misses of the grade being climbed. EnterLevel begins a play, and
 * PassLevel or FailLevel ends it: a pass clears the counters, a failure adds to them and may ease
 * the level. Progress is compared and stepped as a number, so the order of the grade values
 * matters throughout. Chapter questions go through the chapter list, with a neutral answer when
 * the chapter is not found. Apart from ReviveLevel, the changes made here are left to the caller
 * to save.
 */
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Engine/Base/Log.h"

namespace {

using Grade = ELevelProgressType;

constexpr Grade kGrades[] = {Grade::kGrade1, Grade::kGrade2, Grade::kGrade3};

// Does no clamping: the caller must keep the result within the known grades, as next_progress does
// with its min.
Grade Step(Grade grade, int steps) { return static_cast<Grade>(ToInt(grade) + steps); }

// The largest shortfall that still counts as a near miss: a share of the coins or the combo, or a few hearts or dishes.
constexpr int kNearMissShare = 8;
constexpr int kNearMissHearts = 2;
constexpr int kNearMissDishes = 1;

// How far below the objective a play may end and still be a near miss. For 400 coins the share is
// 50, but a best dish worth 60 widens the margin to 60. The division drops fractions, so a combo
// objective below 8 has a margin of 0 and no near misses.
int NearMissMargin(ELevelObjectiveType type, int objective, int best_food_income) {
  const int share = objective / kNearMissShare;
  switch (type) {
    case ELevelObjectiveType::kTurnover:
      return std::max(best_food_income, share);
    case ELevelObjectiveType::kFee:
      return kNearMissHearts;
    case ELevelObjectiveType::kFood:
      return kNearMissDishes;
    case ELevelObjectiveType::kCombo:
      return share;
    default:
      return 0;
  }
}

}  // namespace

LevelInfo* LevelInfo::Create(int cls_id) { return CreateInfo<LevelInfo>(cls_id); }

// The accessors below dereference the table row without a check, so a level whose Init failed must
// not be used.
bool LevelInfo::Init(int cls_id) {
  static_level_ = StaticLevelTbl::SharedStaticLevelTbl().static_level(cls_id);
  return engine::Verify(static_level_, "static_level_ is null !");
}

void LevelInfo::Reset() {
  cur_progress_ = Grade::kClosed;
  ResetCurGradeInfo();
}

// These counters and the degree belong to the grade being climbed, so they start over together
// once it is passed.
void LevelInfo::ResetCurGradeInfo() {
  cur_grade_failed_count_ = 0;
  cur_grade_revive_count_ = 0;
  cur_grade_edged_count_ = 0;
  ResetCurGradeDifficultyDegree();
}

int LevelInfo::cls_id() const { return static_level_->id(); }
int LevelInfo::level_id() const { return static_level_->level_id(); }
int LevelInfo::chapter_id() const { return static_level_->chapter_id(); }

Grade LevelInfo::next_progress() const { return std::min(Step(cur_progress_, 1), Grade::kGrade3); }
Grade LevelInfo::GetDisplayProgress() const { return Step(cur_progress_, is_new_grade_ ? -1 : 0); }

int LevelInfo::LevelGrade2FeatureParamIndex(Grade grade) {
  return grade >= Grade::kGrade1 && grade <= Grade::kGrade3 ? ToInt(grade) - 1 : -1;
}

// Acts on a closed level only. The first level of a chapter is playable at once; the others stop
// at kLocked until LevelUnlock.
bool LevelInfo::LevelOpen() {
  if (!IsLevelClose()) return false;
  cur_progress_ = level_id() == kFirstLevelId ? Grade::kUnlocked : Grade::kLocked;
  return true;
}

bool LevelInfo::LevelUnlock() {
  if (!IsLevelLock()) return false;
  cur_progress_ = Grade::kUnlocked;
  return true;
}

bool LevelInfo::CheckCurProgress() {
  if (KeepsGrades() || !IsLevelOncePass()) return false;
  cur_progress_ = Grade::kUnlocked;
  return true;
}

bool LevelInfo::EnterLevel() {
  if (IsPartyLevel()) {
    // Both calls are needed, in this order: opening leaves a later level locked, and unlocking
    // works only on a locked one. On a level already unlocked neither does anything.
    LevelOpen();
    LevelUnlock();
  }
  if (!IsLevelUnlock()) return false;
  cur_play_revive_count_ = 0;
  CheckCurGradeDifficultyDegreeFlow();
  return true;
}

// Two counts with different lives: the one for the play is zeroed on entering, the one for the
// grade lasts until a pass or a reset.
void LevelInfo::ReviveLevel() {
  ++cur_play_revive_count_;
  CountCurGradeRevive();
  User().GetLevelList().SaveLeveslInfo();
}

// A hard or party level only raises the flag and keeps its progress. Other levels climb while a
// grade is left. At grade 3 only a replay counts; without one the result is false and the counters
// stay.
bool LevelInfo::PassLevel(Grade grade) {
  if (!KeepsGrades()) {
    is_new_grade_ = true;
  } else if (CanLevelGradeUp()) {
    GradeUp(grade);
  } else if (!is_replay_) {
    return false;
  }
  ResetCurGradeInfo();
  return true;
}

void LevelInfo::GradeUp(Grade grade) {
  // The first win in each later chapter reports the resources that the player brings to it.
  if (chapter_id() > ChapterInfo::kFirstChapterId && level_id() == kFirstLevelId && IsLevelProgressMin())
    User().CollectResourceSinkFeature();
  is_new_grade_ = true;
  // The key must be checked before the progress moves: CanLevelGetKey wants the grade not yet
  // passed, which is no longer true after the step below.
  if (CanLevelGetKey(grade)) {
    if (ChapterInfo* chapter = GetChapterInfo()) chapter->AddKey();
    is_key_get_ = true;
  }
  // A level with two grades stays at grade 2 however often it is won.
  if (ToInt(cur_progress_) < static_level_->grade_num()) cur_progress_ = Step(cur_progress_, 1);
}

bool LevelInfo::FailLevel(Grade grade, int reached, int best_food_income) {
  // Counted first, so the difficulty check finds this failure already in the counters.
  CountCurGradeFailed(grade, reached, best_food_income);
  return CheckCurGradeDifficultyDegreeDecreaseForFailedNum(grade);
}

void LevelInfo::CountCurGradeFailed(Grade grade, int reached, int best_food_income) {
  ++cur_grade_failed_count_;
  const int objective = GetObjective(grade);
  const int shortfall = objective - reached;
  // A play can fail with its objective met, through another condition; its shortfall is then 0 or
  // less and is no near miss. With an objective of 400 and a margin of 50, reaching 350 counts and
  // 349 does not.
  if (shortfall > 0 && shortfall <= NearMissMargin(GetObjectiveType(grade), objective, best_food_income)) {
    ++cur_grade_edged_count_;
  }
}

bool LevelInfo::UpdateIncome(int income) {
  if (income <= highest_income_) return false;
  highest_income_ = income;
  return true;
}

bool LevelInfo::IsLevelExsitKey(Grade grade) const { return static_level_->is_key(grade); }

// At grade 3 the answer is true for any grade, even one that carries no key, so HasKey is then
// false.
bool LevelInfo::IsLevelGetKey(Grade grade) const {
  return IsLevelProgressMax() || (IsLevelUnlock() && IsLevelExsitKey(grade) && IsPassLevel(grade));
}

bool LevelInfo::CanLevelGetKey(Grade grade) const {
  return CanLevelGradeUp() && IsLevelExsitKey(grade) && !IsPassLevel(grade);
}

bool LevelInfo::HasKey() const {
  return std::ranges::none_of(kGrades, [this](Grade grade) { return IsLevelGetKey(grade); });
}

Grade LevelInfo::GetLevelKeyProgress() const { return std::min(static_level_->key_progress(), Grade::kGrade3); }
bool LevelInfo::IsLevelShouldGetKey() const { return IsPassLevel(GetLevelKeyProgress()); }

// May be null. The methods below then answer false, null or -1, and KeepsGrades treats the level
// as an ordinary one.
ChapterInfo* LevelInfo::GetChapterInfo() const { return User().GetChapterList().chapter(chapter_id()); }

bool LevelInfo::IsHardLevel() const {
  const ChapterInfo* chapter = GetChapterInfo();
  return chapter && chapter->IsHardLevel(cls_id());
}

bool LevelInfo::IsPartyLevel() const {
  const ChapterInfo* chapter = GetChapterInfo();
  return chapter && chapter->IsPartyChapter();
}

LevelInfo* LevelInfo::GetPreLevel() const {
  const ChapterInfo* chapter = GetChapterInfo();
  return chapter ? chapter->GetPreLevel(cls_id()) : nullptr;
}

LevelInfo* LevelInfo::GetNextLevel() const {
  const ChapterInfo* chapter = GetChapterInfo();
  return chapter ? chapter->GetNextLevel(cls_id()) : nullptr;
}

int LevelInfo::GetChapterLevelIndex() const {
  const ChapterInfo* chapter = GetChapterInfo();
  return chapter ? chapter->GetLevelIndex(cls_id()) : -1;
}

// For a level of chapter 3, chapter 2 is finished and chapter 4 is not, whichever level it is. Its
// own chapter is finished only by the last level, which is asked for by level id, unlike the
// neighbour lookups, which use the class id.
bool LevelInfo::FinishesChapter(int other_chapter_id) const {
  if (other_chapter_id != chapter_id()) return other_chapter_id < chapter_id();
  const ChapterInfo* chapter = GetChapterInfo();
  return chapter && chapter->IsLastLevel(level_id());
}
