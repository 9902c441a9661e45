/*
 * Sends one occurrence of a feature to the analytics services. Report opens an event under the
 * feature's name, pushes the occurrence's parameters and, on request, the player's current
 * figures, then closes the event with or without a sum. For a feature that sums, it goes on to the
 * typed coin and prop events and to the player's resource flows. Last come the adjust events whose
 * filters match and a flat text event. Whatever is pushed belongs between the begin and the end
 * call.
 */
#include <fmt/format.h>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/EconomyFeatures.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAdjustEventTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthParamTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthResourceTbl.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"

namespace {

// The limit itself still passes: 20 failures are plausible, 21 are flagged.
constexpr int kMostPlausibleFailures = 20;

// The values of the device's kind.
constexpr int kPhone = 0;
constexpr int kTablet = 1;
constexpr int kOtherDevice = 2;

AnalyticController& Analytics() { return Common::SharedAnalyticController(); }

// A parameter without a table row has no key to send, so it is left out.
void Push(const GrowthParamData& data) {
  if (const GrowthParam* param = data.GetGrowthParam()) Analytics().PushAnalytic(param->key(), data.GetParamValueStr());
}

// Sends the plain number even where the parameter's row names its values; Push would send the
// name.
void PushNumber(EGrowthParamId id, int value) {
  if (const GrowthParam* param = GrowthParamTbl::SharedGrowthParamTbl().growth_param(id))
    Analytics().PushAnalytic(param->key(), std::to_string(value));
}

// Every pair of the filter must be met, and a parameter that the occurrence lacks counts as a
// mismatch. A filter without pairs matches every occurrence.
bool Matches(const GrowthFeatureFilter& filter, const GrowthFeatureData& data) {
  for (int i = 0; i < filter.params_size(); ++i) {
    if (!data.IsParamDataValue(filter.param_id(i), filter.param_value(i))) return false;
  }
  return true;
}

bool IsPaidSource(int source) {
  return source == prop_source::kBought || source == prop_source::kBeginnerGift || source == prop_source::kEventGift;
}

// The branches exclude one another, so an occurrence gives at most one typed event, and none if
// the source or prop it needs is absent.
void ReportTyped(const GrowthFeature& feature, const GrowthFeatureData& data) {
  const GrowthParamData* prop = data.GetParamData(EGrowthParamId::kPropId);
  if (feature.sum_type() == EGrowthFeatureSumType::kCoinEarn) {
    if (const GrowthParamData* source = data.GetParamData(EGrowthParamId::kCoinSource))
      Analytics().AnalyticCoinProduct(data.sum, source->value);
  } else if (feature.cls_id() == EGrowthFeatureId::kPropUse) {
    if (prop) Analytics().AnalyticPropUse(prop->GetParamValueStr(), data.sum, 0);
  } else if (feature.sum_type() == EGrowthFeatureSumType::kPropGet) {
    const GrowthParamData* source = data.GetParamData(EGrowthParamId::kPropSource);
    if (!prop || !source) return;
    if (IsPaidSource(source->value)) {
      Analytics().AnalyticPropBuy(prop->GetParamValueStr(), data.sum, 0);
    } else {
      Analytics().AnalyticPropReward(prop->GetParamValueStr(), data.sum, 0, source->value);
    }
  }
}

}  // namespace

bool FeatureInfo::CheckFeatureError(EGrowthFeatureId feature, EGrowthParamId param, int value) {
  const bool counts_failures = param == EGrowthParamId::kGradeFailures || param == EGrowthParamId::kGradeEdgedCount;
  return feature == EGrowthFeatureId::kLevelResult && counts_failures && value > kMostPlausibleFailures;
}

void FeatureInfo::Report(const GrowthFeatureData& data, bool push_global) const {
  Analytics().AnalyticParamsBegin(growth_feature_->name());
  const bool has_error = PushParams(data);
  if (push_global) PushGlobalParam();
  if (growth_feature_->is_sum()) {
    Analytics().AnalyticParamsSumEnd(data.sum, has_error);
    ReportSum(data);
  } else {
    Analytics().AnalyticParamsEnd(has_error);
  }

  std::vector<const GrowthAdjustEvent*> events;
  GrowthAdjustEventTbl::SharedGrowthAdjustEventTbl().CheckAdjustEvents(growth_feature_->cls_id(), events);
  for (const GrowthAdjustEvent* event : events) {
    // The table picks events by feature alone and the values decide here, so one occurrence can
    // fire several events or none.
    if (Matches(*event, data)) Analytics().AnalyticForAdjust(event->adjust_event_code());
  }

  const std::string text = FlatText(data);
  if (text.empty()) return;
  // Decided by the sum and not by is_sum: a summing feature with a sum of 0 is sent as a plain
  // event.
  if (data.sum > 0) {
    Analytics().AnalyticSumParmsEventForGA(text, data.sum);
  } else {
    Analytics().AnalyticParmsEventForGA(text);
  }
}

// Answers whether any value is suspect.
bool FeatureInfo::PushParams(const GrowthFeatureData& data) const {
  bool has_error = false;
  std::string chapter;
  std::string level;
  std::string grade;
  for (const GrowthParamData& param : data.params_data) {
    Push(param);
    // An error found earlier stays set, and the remaining parameters are still pushed.
    has_error |= CheckFeatureError(growth_feature_->cls_id(), param.param_id, param.value);
    if (param.param_id == EGrowthParamId::kChapter) chapter = param.GetParamValueStr();
    if (param.param_id == EGrowthParamId::kLevel) level = param.GetParamValueStr();
    if (param.param_id == EGrowthParamId::kGrade) grade = param.GetParamValueStr();
  }
  // Needs all three parts. Chapter 2, level 5 and grade 1 without value names give "2_5_1".
  if (!chapter.empty() && !level.empty() && !grade.empty())
    Analytics().PushAnalytic("level_name", fmt::format("{}_{}_{}", chapter, level, grade));
  return has_error;
}

void FeatureInfo::PushGlobalParam() {
  const PlayerInfo& player = User().GetPlayerInfo();
  const WealthPackage wealth = User().GetEconomyList().user_economy();
  PlatformInterface& platform = Common::SharedPlatform();
  PushNumber(EGrowthParamId::kPlayerLevel, player.cur_player_level());
  PushNumber(EGrowthParamId::kLevelsPlayed, User().GetChapterList().GetLevelProgressCount());
  // Goes through Push and not PushNumber, so that the kind is sent by name if the parameter names
  // its values.
  Push({EGrowthParamId::kDeviceKind, platform.IsDevicePhone() ? kPhone
                                     : platform.IsDevicePad() ? kTablet
                                                              : kOtherDevice});
  PushNumber(EGrowthParamId::kCoins, wealth.coins);
  PushNumber(EGrowthParamId::kGems, wealth.gems);
  PushNumber(EGrowthParamId::kEnergy, player.GetCurEnergyAnalytiscData());
}

void FeatureInfo::ReportSum(const GrowthFeatureData& data) const {
  ReportTyped(*growth_feature_, data);
  std::vector<const GrowthResource*> flows;
  GrowthResourceTbl::SharedGrowthResourceTbl().CheckResource(growth_feature_->cls_id(), flows);
  for (const GrowthResource* flow : flows) {
    if (!Matches(*flow, data)) continue;
    // Two separate tests, so a flow marked as both source and sink is booked both ways.
    if (flow->is_flow_source()) User().ProductResource(flow, static_cast<float>(data.sum));
    if (flow->is_flow_sink()) User().ConsumeResource(flow, static_cast<float>(data.sum));
  }
}

// "name:value:value", for the service that takes no parameters.
std::string FeatureInfo::FlatText(const GrowthFeatureData& data) const {
  std::string text = growth_feature_->name();
  for (const GrowthParamData& value : data.params_data) {
    const GrowthParam* param = value.GetGrowthParam();
    if (!param || param->is_type_exhaustivity()) continue;
    // A value without a name, such as -1 for an unanswered parameter, is written as its number.
    // Feature "shop" with a first value named "gem" and a second of -1 without a name gives
    // "shop:gem:-1".
    text += ":" + (param->has_value(value.value) ? param->value(value.value) : std::to_string(value.value));
  }
  return text;
}
