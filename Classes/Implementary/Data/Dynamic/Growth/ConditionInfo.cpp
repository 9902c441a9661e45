/*
 * Decides whether a growth condition holds by turning its table row into a query on the feature it
 * names. Both checks first translate the requested game days into real ones, then choose a measure
 * by the row's logic type and test its result against the judged range. A missing feature makes
 * either check fail. Init has to succeed before a check runs, since the checks use the table row
 * without testing it.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/ConditionInfo.h"

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthConditionTbl.h"

namespace {

using Logic = EGrowthConditionLogicType;

// If the row names a parameter twice, the later value wins.
FeatureInfo::ParamMap WantedValues(const GrowthCondition& condition) {
  FeatureInfo::ParamMap wanted;
  for (int i = 0; i < condition.parsm_size(); ++i) wanted[condition.param_id(i)] = condition.param_value(i);
  return wanted;
}

// The measures that look at one parameter take the one with the lowest id.
std::pair<EGrowthParamId, int> FirstPair(const FeatureInfo::ParamMap& wanted) {
  if (wanted.empty()) return {EGrowthParamId::kNone, FeatureInfo::kAnyValue};
  return *wanted.begin();
}

bool IsUnset(int bound) { return bound == 0 || bound == ValueRange::kOpen; }

}  // namespace

ConditionInfo* ConditionInfo::Create(int id) { return CreateInfo<ConditionInfo>(id); }

bool ConditionInfo::Init(int id) {
  growth_condition_ = GrowthConditionTbl::SharedGrowthConditionTbl().growth_condition(id);
  return growth_condition_ != nullptr;
}

FeatureInfo* ConditionInfo::GetFeatureInfo() const {
  return User().GetGrowthFeatureList().feature(growth_condition_->feature_id());
}

bool ConditionInfo::JustRight() const { return growth_condition_->logic_type() == Logic::kJustRight; }

bool ConditionInfo::NeedJudge2() const {
  return growth_condition_->logic_type() == Logic::kSumCount || growth_condition_->logic_type() == Logic::kSumRatio;
}

bool ConditionInfo::CheckCondition(const ValueRange& gameDays, const ValueRange& judge) const {
  const FeatureInfo* feature = GetFeatureInfo();
  if (!feature) return false;
  const ValueRange days = GetRealGameDaysRange(gameDays);
  const FeatureInfo::ParamMap wanted = WantedValues(*growth_condition_);
  const auto [param, value] = FirstPair(wanted);

  switch (growth_condition_->logic_type()) {
    case Logic::kCountRatio:
      return judge.contain(feature->GetFeatureDataParamCountRatio(days, param, value));
    case Logic::kCount:
      return judge.contain(feature->GetFeatureDataParamCount(days, wanted));
    case Logic::kContinuousCount:
      return judge.contain(feature->GetFeatureDataParamContinuousCount(days, wanted));
    case Logic::kValueTotal:
      return judge.contain(feature->GetFeatureDataParamValueTotal(days, param, value));
    case Logic::kAnyValue:
      return feature->ExsitFeatureDataParamValue(days, param, judge);
    case Logic::kSum:
      return judge.contain(feature->GetFeatureDataParamValueSum(days, param, value));
    case Logic::kDistinctValues:
      return judge.contain(feature->GetFeatureDataParamAloneCount(days, param));
    case Logic::kEveryNth: {
      // The step is the lower bound, or the upper one when the lower is unset: {0, 5} gives 5.
      // With both unset the condition holds without looking at the occurrences.
      const int step = IsUnset(judge.min) ? judge.max : judge.min;
      return IsUnset(step) || feature->IsFeatureDataParamIntervalCount(days, wanted, step);
    }
    case Logic::kLastValue:
      return feature->ExsitFeatureDataParamLastValue(days, param, judge);
    // The types that measure nothing or need a second range end here and fail.
    default:
      return false;
  }
}

// Only the two sum types pass the guard. Here judge2 selects occurrences by their sum, and judge
// tests how many, or what percentage, were selected.
bool ConditionInfo::CheckCondition(const ValueRange& gameDays, const ValueRange& judge,
                                   const ValueRange& judge2) const {
  const FeatureInfo* feature = GetFeatureInfo();
  if (!feature || !NeedJudge2()) return false;
  const ValueRange days = GetRealGameDaysRange(gameDays);
  const auto [param, value] = FirstPair(WantedValues(*growth_condition_));
  return judge.contain(growth_condition_->logic_type() == Logic::kSumCount
                           ? feature->GetFeatureDataParamValueSumCount(days, param, value, judge2)
                           : feature->GetFeatureDataParamValueSumRatio(days, param, value, judge2));
}

ValueRange ConditionInfo::GetRealGameDaysRange(ValueRange game_days) {
  const int today = User().game_days();
  // On day 10 the falling range {5, 2} becomes {5, 8}. An open end counts as zero days back, which
  // is today.
  if (game_days.max < game_days.min) {
    game_days = {today - game_days.min, today - (game_days.max == ValueRange::kOpen ? 0 : game_days.max)};
  }
  // A negative start is raised to 0 and a negative end becomes today, so {-1, -1} on day 10 gives
  // {0, 10}.
  const ValueRange window{std::max(game_days.min, 0), game_days.max < 0 ? today : game_days.max};
  return window == ValueRange{0, 0} ? ValueRange{today, today} : window;
}
