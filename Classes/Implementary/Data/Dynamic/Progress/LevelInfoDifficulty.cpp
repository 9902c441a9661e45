/*
 * Tunes how hard a level plays through one number, degree_: above zero is easier, below zero
 * harder. The two Check methods decide when to move it, by the levels flow or by failures, and
 * TriggerCurGradeDifficultyDegree moves it within bounds and reports it. GetLimit,
 * GetMissionAppearTime and GetFullWaitingTime apply the degree to the table's figures whenever
 * they are read, so the adjusted values are never stored.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"

namespace {

using Grade = ELevelProgressType;

constexpr int kEasier = 1;
constexpr int kHarder = -1;
constexpr int kMostPatienceLost = 3;  // Seconds.

}  // namespace

// Returns the part of the step that still fits. With bounds of -5 and 5, degree 4 and step 1 give
// 1, while degree 5 and step 1 give 0.
int LevelInfo::AmendCurGradeDifficultyDegreeFlow(int step) const {
  const ValueRange bounds{ConstantValue(EConstantID::kDifficultyDegreeMin),
                          ConstantValue(EConstantID::kDifficultyDegreeMax)};
  return bounds.restrain(degree_ + step) - degree_;
}

void LevelInfo::TriggerCurGradeDifficultyDegree(int step) {
  // A grade that is meant to need revives is meant to stay as hard as it is.
  if (IsCurLevelNeedRevive()) return;
  // Cut to size before anything else, so the feature reports the step really taken, and a degree
  // already at its bound reports nothing.
  step = AmendCurGradeDifficultyDegreeFlow(step);
  if (step == 0) return;
  degree_ += step;
  CollectFeature(step > 0 ? EGrowthFeatureId::kDifficultyRaised : EGrowthFeatureId::kDifficultyLowered,
                 {{EGrowthParamId::kChapter, chapter_id()},
                  {EGrowthParamId::kLevel, level_id()},
                  {EGrowthParamId::kGrade, LevelGrade2FeatureParamIndex(next_progress())},
                  {EGrowthParamId::kDifficultyStep, step},
                  {EGrowthParamId::kGradeFailures, cur_grade_failed_count_},
                  {EGrowthParamId::kGradeEdgedCount, cur_grade_edged_count_},
                  {EGrowthParamId::kDifficultyDegree, degree_}});
}

bool LevelInfo::IsTunable() const { return User().GetChapterList().Is2ndChapterOpen() && KeepsGrades(); }

// True means that the flow stood at one of its ends, not that the degree moved: a grade that needs
// revives, or a degree at its bound, stays put. The flow itself is not reset here.
bool LevelInfo::CheckCurGradeDifficultyDegreeFlow() {
  const int first_tuned_chapter =
      OnlineParamTbl::SharedOnlineParamTbl().GetIntOr(EOnlineParamId::kDifficultyChapterLimit, 0);
  if (!IsTunable() || chapter_id() < first_tuned_chapter) return false;
  const LevelList& levels = User().GetLevelList();
  if (!levels.IsUserLevelsFlowLess() && !levels.IsUserLevelsFlowMore()) return false;

  TriggerCurGradeDifficultyDegree(levels.IsUserLevelsFlowLess() ? kEasier : kHarder);
  User().WriteDevLogInfo("LevelInfo::TriggerCurGradeDifficultyDegreeFlow", std::to_string(degree_));
  return true;
}

// With a reference of 3, two failures return false and the third goes on. HandleLevelDecrease is
// called even if the degree could not move.
bool LevelInfo::CheckCurGradeDifficultyDegreeDecreaseForFailedNum(Grade grade) {
  if (!IsTunable() || cur_grade_failed_count_ < static_level_->level_failed_reference(grade)) return false;
  if (!User().CheckLevelDecrease()) return false;

  TriggerCurGradeDifficultyDegree(kEasier);
  User().WriteDevLogInfo("LevelInfo::TriggerCurGradeDifficultyDegreeForFailed", std::to_string(degree_));
  User().HandleLevelDecrease();
  return true;
}

// Limits move for timed turnover and dish levels and for guest-limited turnover levels. With 60
// seconds, degree -2 and 5 seconds per degree, the limit is 50. Love objectives are tuned through
// appearing and waiting times instead; combo objectives are not tuned.
int LevelInfo::GetLimit(Grade grade) const {
  const int limit = static_level_->level_limit(grade);
  if (IsLimitDuration(grade) && (IsObjectiveTurnoverType(grade) || IsObjectiveDishType(grade))) {
    return limit + degree_ * ConstantValue(EConstantID::kDurationPerDegree);
  }
  if (IsLimitGuest(grade) && IsObjectiveTurnoverType(grade)) {
    return limit + degree_ * ConstantValue(EConstantID::kGuestsPerDegree);
  }
  return limit;
}

int LevelInfo::GetMissionAppearTime(Grade grade) const {
  const int appear = static_level_->appear(grade);
  if (!IsCurGradeDifficultyIncrease()) return appear;
  const bool is_hurried = (IsLimitGuest(grade) && (IsObjectiveDishType(grade) || IsObjectiveLoveType(grade))) ||
                          (IsLimitDuration(grade) && IsObjectiveLoveType(grade));
  // The degree is negative when it hurries guests, and the floor of 1 keeps the time positive: 4
  // with degree -2 gives 2, 2 with degree -3 gives 1.
  return is_hurried ? std::max(appear + degree_, 1) : appear;
}

float LevelInfo::GetFullWaitingTime(Grade grade) const {
  // Patience is only ever taken away: degree -5 costs 3 seconds, degree 2 adds none.
  const int change = IsObjectiveLoveType(grade) ? std::clamp(degree_, -kMostPatienceLost, 0) : 0;
  return static_cast<float>(static_level_->waiting_time(grade) + change);
}

// With a weight of 40 and a wait of 20 seconds, this is 8, GetNoFeeDuration is 12, and GetFeeRate
// is 0.6, the share left outside the fee time.
float LevelInfo::GetFeeDuration(Grade grade) const {
  return GetFullWaitingTime(grade) * static_cast<float>(static_level_->fee_waiting_weight()) / 100;
}

float LevelInfo::GetNoFeeDuration(Grade grade) const { return GetFullWaitingTime(grade) - GetFeeDuration(grade); }
float LevelInfo::GetFeeRate() const { return 1 - Fraction(static_level_->fee_waiting_weight(), 100); }

int LevelInfo::GetLimitStrategyValue(Grade grade, int steps) const {
  const bool timed = IsLimitDuration(grade);
  const int step = ConstantValue(timed ? EConstantID::kDurationStrategyStep : EConstantID::kGuestStrategyStep);
  const int most = ConstantValue(timed ? EConstantID::kReviveSeconds : EConstantID::kReviveGuests);
  // With a step of 5 and a most of 15, two steps give 10 and four give 15; negative steps give 0.
  return ValueRange{0, most}.restrain(steps * step);
}

// Brings a value into the allowed band for the grade's kind of limit; GetLimit does not apply it
// itself.
int LevelInfo::GetLimitCheck(Grade grade, int value) const {
  const bool timed = IsLimitDuration(grade);
  const int least = ConstantValue(timed ? EConstantID::kDurationLimitMin : EConstantID::kGuestLimitMin);
  const int most = ConstantValue(timed ? EConstantID::kDurationLimitMax : EConstantID::kGuestLimitMax);
  return ValueRange{least, most}.restrain(value);
}
