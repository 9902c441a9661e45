/*
 * Records each occurrence of a growth feature with its game day, sum and parameter values, and
 * answers the measures that conditions ask for. CollectData appends at the end and Read restores
 * saved occurrences in their stored order, so the last one counts as the latest. The measures
 * start from InWindow, which selects by game day; those that look at one parameter's values or at
 * sums narrow that further through WithValue and ValuesOf. Nothing is cached, so each measure
 * walks the occurrences again.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureInfo.h"

#include <set>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ParamList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

template <class Selection, class Test>
int CountIf(const Selection& selection, const Test& matches) {
  return static_cast<int>(std::ranges::count_if(selection, [&](const auto* data) { return matches(*data); }));
}

}  // namespace

// On day 10, 3 days back gives {7, 10}; early in the game the start stops at day 0.
FeatureInfo::Window::Window(int days_back)
    : ValueRange{std::max(User().game_days() - days_back, 0), User().game_days()} {}

FeatureInfo* FeatureInfo::Create(int id) { return CreateInfo<FeatureInfo>(id); }

bool FeatureInfo::Init(int id) {
  growth_feature_ = GrowthFeatureTbl::SharedGrowthFeatureTbl().growth_feature(EGrowthFeatureId{id});
  return growth_feature_ != nullptr;
}

const GrowthFeatureData* FeatureInfo::GetFeatureData(int index) const {
  return index >= 0 && index < GetFeatureDataCount() ? &occurrences()[index] : nullptr;
}

void FeatureInfo::Clear() {
  for (GrowthFeatureData& data : occurrences_) data.Clear();
}

void FeatureInfo::CollectData(const ValueOf& valueOf, int sum, bool pushGlobal) {
  GrowthFeatureData data{User().game_days(), User().day_game_times(), sum, {}};
  // Values are stored by position, so a parameter without a row keeps its place.
  for (const EGrowthParamId id : growth_feature_->param_ids()) {
    ParamInfo* param = User().GetGrowthParamList().param(id);
    // Without a row or a callback the stored value is kAnyValue, which fails to match a wish for a
    // specific value.
    data.AddParamData(id, param && valueOf ? valueOf(param) : kAnyValue);
  }
  occurrences_.push_back(data);

  if (growth_feature_->is_online()) Report(data, pushGlobal);
  // This comes after the occurrence is stored, so that a check reading this feature already finds
  // it.
  if (SampleInfo* sample = User().GetGrowthSampleList().sample(growth_feature_->update_sample_id()))
    sample->CheckNextLabelTrigger();
}

std::string FeatureInfo::Save() const {
  // On day 30 with 7 days to save, occurrences from day 23 on are written. Older ones are left out
  // of the text but stay in memory.
  const int first_kept_day = std::max(User().game_days() - growth_feature_->save_gamedays(), 0);
  std::vector<std::string> texts;
  for (const GrowthFeatureData& data : occurrences()) {
    if (data.cur_game_days >= first_kept_day) texts.push_back(data.SaveParamData());
  }
  return Utils::ToStringFromStringArray(texts);
}

void FeatureInfo::Read(const std::string& text) {
  std::vector<std::string> texts;
  Utils::SplitString(text, texts);
  for (const std::string& occurrence : texts) {
    // Appends to the occurrences already held, and drops a text that cannot be parsed.
    if (GrowthFeatureData data; data.ReadParamData(occurrence, *growth_feature_))
      occurrences_.push_back(std::move(data));
  }
}

// A parameter the occurrence lacks does not count as a mismatch, and an empty map matches every
// occurrence.
bool FeatureInfo::ExistFeatureDataParam(const GrowthFeatureData& data, const ParamMap& wanted) {
  return std::ranges::all_of(wanted, [&](const auto& wish) {
    const GrowthParamData* param = data.GetParamData(wish.first);
    return wish.second == kAnyValue || !param || param->value == wish.second;
  });
}

// Replaces open wishes with this occurrence's own values, so that later comparisons ask for the
// same values again.
bool FeatureInfo::ExistFeatureDataParamModify(const GrowthFeatureData& data, ParamMap& wanted) {
  for (auto& [id, value] : wanted) {
    if (const GrowthParamData* param = data.GetParamData(id); param && value == kAnyValue) value = param->value;
  }
  return ExistFeatureDataParam(data, wanted);
}

int FeatureInfo::GetFeatureDataParamCount(Window window, const ParamMap& wanted) const {
  return CountIf(InWindow(window), [&](const auto& data) { return ExistFeatureDataParam(data, wanted); });
}

// Measures the run that ends at the latest occurrence. With an open wish and the values 4, 5, 4,
// 4, the wish becomes 4 and the result is 2. If the latest occurrence does not match, the run is
// 0.
int FeatureInfo::GetFeatureDataParamContinuousCount(Window window, ParamMap wanted) const {
  const Selection selection = InWindow(window);
  if (selection.empty() || !ExistFeatureDataParamModify(*selection.back(), wanted)) return 0;
  const auto mismatch = std::find_if_not(selection.rbegin(), selection.rend(),
                                         [&](const auto* data) { return ExistFeatureDataParam(*data, wanted); });
  return static_cast<int>(mismatch - selection.rbegin());
}

bool FeatureInfo::IsFeatureDataParamIntervalCount(Window window, const ParamMap& wanted, int step) const {
  const int count = GetFeatureDataParamCount(window, wanted);
  // With step 3, a count of 6 passes and 7 does not. A count of 0 is refused although it divides
  // evenly, and step is tested before the division.
  return count > 0 && step != 0 && count % step == 0;
}

int FeatureInfo::GetFeatureDataParamCountRatio(Window window, EGrowthParamId param, int value) const {
  const Selection all = InWindow(window);
  // The whole is every occurrence in the window, whatever its parameters. One match in three gives
  // 33, as the fraction is cut off; an empty window gives 0.
  return Percent(CountIf(all, [=](const auto& data) { return data.IsParamDataValue(param, value); }), SizeOf(all));
}

int FeatureInfo::GetFeatureDataParamAloneCount(Window window, EGrowthParamId param) const {
  const std::vector<int> values = ValuesOf(window, param, kAnyValue);
  // The set removes repeats: 4, 4, 7 counts as 2.
  return static_cast<int>(std::set(values.begin(), values.end()).size());
}

// Adds up the parameter's values, whereas GetFeatureDataParamValueSum adds the sums recorded with
// the occurrences.
int FeatureInfo::GetFeatureDataParamValueTotal(Window window, EGrowthParamId param, int value) const {
  return Sum(ValuesOf(window, param, value));
}

bool FeatureInfo::ExsitFeatureDataParamValue(Window window, EGrowthParamId param, const ValueRange& judge) const {
  return std::ranges::any_of(ValuesOf(window, param, kAnyValue), [&](int value) { return judge.contain(value); });
}

bool FeatureInfo::ExsitFeatureDataParamLastValue(Window window, EGrowthParamId param, const ValueRange& judge) const {
  const std::vector<int> values = ValuesOf(window, param, kAnyValue);
  // This is the latest occurrence that carries the parameter, which need not be the latest in the
  // window.
  return !values.empty() && judge.contain(values.back());
}

int FeatureInfo::GetFeatureDataParamValueSum(Window window, EGrowthParamId param, int value) const {
  return TotalSum(WithValue(window, param, value));
}

int FeatureInfo::GetFeatureDataParamValueSumCount(Window window, EGrowthParamId param, int value,
                                                  const ValueRange& sums) const {
  if (!growth_feature_->is_sum()) return 0;
  return CountIf(WithValue(window, param, value), [&](const auto& data) { return sums.contain(data.sum); });
}

int FeatureInfo::GetFeatureDataParamValueSumRatio(Window window, EGrowthParamId param, int value,
                                                  const ValueRange& sums) const {
  // The whole here is only the occurrences that pass WithValue, not the entire window as in
  // GetFeatureDataParamCountRatio.
  return Percent(GetFeatureDataParamValueSumCount(window, param, value, sums), SizeOf(WithValue(window, param, value)));
}

int FeatureInfo::GetFeatureDataTotalSum(Window window) const { return TotalSum(InWindow(window)); }

// The selection points into the stored occurrences and keeps their order, so use it before they
// change.
FeatureInfo::Selection FeatureInfo::InWindow(const Window& window) const {
  Selection selection;
  for (const GrowthFeatureData& data : occurrences()) {
    if (window.contain(data.cur_game_days)) selection.push_back(&data);
  }
  return selection;
}

FeatureInfo::Selection FeatureInfo::WithValue(const Window& window, EGrowthParamId param, int value) const {
  Selection selection = InWindow(window);
  std::erase_if(selection, [=](const GrowthFeatureData* data) {
    const GrowthParamData* found = data->GetParamData(param);
    // An occurrence without the parameter is dropped even when any value will do, unlike in
    // ExistFeatureDataParam.
    return !found || (value != kAnyValue && found->value != value);
  });
  return selection;
}

std::vector<int> FeatureInfo::ValuesOf(const Window& window, EGrowthParamId param, int value) const {
  std::vector<int> values;
  for (const GrowthFeatureData* data : WithValue(window, param, value))
    values.push_back(data->GetParamData(param)->value);
  return values;
}

int FeatureInfo::TotalSum(const Selection& selection) const {
  // A feature not marked as a sum feature reports 0, whatever its occurrences hold in their sum
  // field.
  if (!growth_feature_->is_sum()) return 0;
  int total = 0;
  for (const GrowthFeatureData* data : selection) total += data->sum;
  return total;
}
