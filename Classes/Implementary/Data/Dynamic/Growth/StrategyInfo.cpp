#include "Classes/Implementary/Data/Dynamic/Growth/StrategyInfo.h"

#include <fmt/format.h>

#include <array>

#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

namespace {

// `without_unit` replaces the amount where the first unit counts nothing. A unit without a name shows the bare amount.
std::string Amount(int data, EGrowthStrategyUnit unit, const char* without_unit = nullptr) {
  constexpr std::array kUnits{" times", " days", " hours", " seconds", " levels", " logins"};
  if (unit == EGrowthStrategyUnit::kTimes && without_unit) return without_unit;
  const auto index = static_cast<size_t>(unit);
  return std::to_string(data) + (index < kUnits.size() ? kUnits[index] : "");
}

}  // namespace

StrategyInfo* StrategyInfo::Create(int strategy_id) { return CreateInfo<StrategyInfo>(strategy_id); }

bool StrategyInfo::Init(int strategy_id) {
  return SetRow(GrowthStrategyTbl::SharedGrowthStrategyTbl().GetUsedGrowthStrategy(EGrowthStrategyId{strategy_id}),
                "growth_strategy_ is null !");
}

SolutionInfo* StrategyInfo::GetSolutionInfo(int index) const {
  const int cls_id = real_solution_cls_id(index);
  return cls_id == 0 ? nullptr : User().GetGrowthSolutionList().solution_for_clsid(cls_id);
}

SolutionInfo* StrategyInfo::GetSampleSolutionInfo() const {
  return User().GetGrowthSampleList().FindSampleSolution(this);
}

std::string StrategyInfo::GetConfigStrategyInfoStr() const {
  const GrowthStrategy& table = row();
  return fmt::format(
      "{}\n\nlife_count : {}\nlife_protected : {:d}\nloop_count : {}\nactive_type : {}\ntrigger_type : {}\n"
      "inverval_type : {}",
      table.name(), table.life_count(), table.life_protected(), table.loop_count(),
      Amount(table.active_data(), table.active_type()), Amount(table.trigger_data(), table.trigger_type(), "moment"),
      Amount(table.interval_data(), table.interval_type(), "no_interval"));
}
