/*
 * Looks up and names the values of an occurrence and turns it into saved text and back.
 * SaveParamData writes the day, login and sum first and then the values in their stored order;
 * ReadParamData gives them their ids again from the feature's row. Order is therefore all that
 * links a saved value to its parameter.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/GrowthFeatureData.h"

#include <fmt/format.h>

#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthParamTbl.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

constexpr ListForm kOccurrenceForm{"(", ")", "|"};
// The numbers that lead an occurrence's text, before its values.
enum ELeading : int { kDay, kLogin, kSum, kLeadingNumbers };

}  // namespace

const GrowthParam* GrowthParamData::GetGrowthParam() const {
  // A row that was not found stays null and is looked up again on the next call.
  if (!growth_param) growth_param = GrowthParamTbl::SharedGrowthParamTbl().growth_param(param_id);
  return growth_param;
}

std::string GrowthParamData::GetParamValueStr() const {
  const GrowthParam* param = GetGrowthParam();
  return param && param->values_size() > 0 ? param->value(value) : Utils::toStringFromInt(value);
}

// The pointer leads into params_data, so a later AddParamData can leave it dangling.
const GrowthParamData* GrowthFeatureData::GetParamData(EGrowthParamId id) const {
  const auto found = std::ranges::find(params_data, id, &GrowthParamData::param_id);
  return found == params_data.end() ? nullptr : &*found;
}

const GrowthParamData* GrowthFeatureData::GetParamDataForIndex(int index) const {
  return engine::Verify(index >= 0 && index < GetParamsDataSize()) ? &params_data[index] : nullptr;
}

bool GrowthFeatureData::IsParamDataValue(EGrowthParamId id, int value) const {
  return std::ranges::any_of(params_data,
                             [=](const GrowthParamData& data) { return data.param_id == id && data.value == value; });
}

std::string GrowthFeatureData::SaveParamData() const {
  // Must keep the order of ELeading. Day 3, login 2, sum 50 and the values 1 and 4 give
  // "(3|2|50|1|4)".
  std::vector<int> numbers{cur_game_days, day_times, sum};
  for (const GrowthParamData& data : params_data) numbers.push_back(data.value);
  return Utils::ToStringFromIntArray(numbers, kOccurrenceForm);
}

bool GrowthFeatureData::ReadParamData(const std::string& text, const GrowthFeature& feature) {
  std::vector<int> numbers;
  Utils::SplitStringToInt(text, numbers, kOccurrenceForm);
  // Too short a text leaves the occurrence untouched.
  if (SizeOf(numbers) < kLeadingNumbers) return false;
  cur_game_days = numbers[kDay];
  day_times = numbers[kLogin];
  sum = numbers[kSum];
  // Five numbers hold two values; if the row lists three parameters, the third is absent from the
  // occurrence. Values beyond the row's list are dropped.
  const int count = std::min(SizeOf(numbers) - kLeadingNumbers, feature.params_size());
  for (int i = 0; i < count; ++i) AddParamData(feature.param_id(i), numbers[kLeadingNumbers + i]);
  return true;
}

std::string GrowthFeatureData::GetParamDataStr(const GrowthFeature& feature) const {
  std::string text = fmt::format("game_days : {}\nday_times : {}\n", cur_game_days, day_times);
  if (feature.is_sum()) text += fmt::format("sum : {}\n", sum);
  for (const GrowthParamData& data : params_data) {
    if (const GrowthParam* param = data.GetGrowthParam())
      text += fmt::format("{} : {}\n", param->key(), data.GetParamValueStr());
  }
  return text;
}
