#include <algorithm>
#include <cmath>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/ValueRange.h"
#include "Classes/Implementary/Data/Enums/ELevelLimitType.h"
#include "Classes/Implementary/Data/Enums/ELevelObjectiveType.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/CustomLevelData.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/Mission/GameFoodMission.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace kitchen;

namespace {

// Seconds of slack that the time limit leaves the last guest.
constexpr float kLastGuestSlack = 2;
// What the level editor offers: revives, seconds between two guests, seconds of patience.
constexpr ValueRange kReviveRange{0, 5};
constexpr ValueRange kAppearRange{0, 10};
constexpr ValueRange kWaitingRange{10, 50};

int DivideUp(int dividend, int divisor) { return (dividend + divisor - 1) / divisor; }

ValueRange Exactly(int value) { return {value, value}; }

ValueRange Checked(ValueRange range, std::string_view function) {
  Verify(range.max >= range.min, function);
  return range;
}

}  // namespace

bool CustomLevelData::CanDivideByIncomes() const { return !src_foods_.empty() && GetSrcMinIncomeFood()->income() > 0; }

ValueRange CustomLevelData::GetFoodsRangeByIncome() const {
  return {DivideUp(GetLevelIncome(), GetSrcMaxIncomeFood()->income()),
          DivideUp(GetLevelIncome(), GetSrcMinIncomeFood()->income())};
}

ValueRange CustomLevelData::GetFoodsNumRange() { return GetFoodsNumRange(row().mission_size(level_progress_type_)); }

ValueRange CustomLevelData::GetFoodsNumRange(int missions) {
  SortSrcFoods(true);
  if (!Verify(CanDivideByIncomes(), "GetFoodsNumRange")) return Exactly(row().food_size(level_progress_type_));
  ValueRange range = GetFoodsRangeByIncome();
  if (level_info_->IsObjectiveLoveType(level_progress_type_)) {
    const ValueRange fits_orders{missions, GetMostFoodsFor(missions)};
    const ValueRange both{std::max(range.min, fits_orders.min), std::min(range.max, fits_orders.max)};
    range = both.min <= both.max ? both : fits_orders;
  }
  return Checked(range, "GetFoodsNumRange");
}

ValueRange CustomLevelData::GetObjectiveRange(int foods) const {
  switch (row().level_objective_type(level_progress_type_)) {
    case ELevelObjectiveType::kTurnover:
      return {GetLevelIncome(), GetLevelIncome() + GetLevelComboMax() + GetLevelIncomeOverflow()};
    case ELevelObjectiveType::kFee:
      return Exactly(GetLevelLove());
    case ELevelObjectiveType::kFood:
      return Exactly(foods);
    case ELevelObjectiveType::kCombo:
      return Exactly(GetLevelComboMax());
    default:
      return {};
  }
}

ValueRange CustomLevelData::GetMissionsNumRange(int foods) const {
  const bool by_income = level_info_->IsObjectiveLoveType(level_progress_type_);
  if (!Verify(GetLevelCellMaxSize() > 0 && (!by_income || CanDivideByIncomes()), "GetMissionsNumRange")) {
    return Exactly(row().mission_size(level_progress_type_));
  }
  const ValueRange dishes = by_income ? GetFoodsRangeByIncome() : Exactly(foods);
  return Checked({GetFewestMissionsFor(dishes.min), dishes.max}, "GetMissionsNumRange");
}

// The orders of one that a first grade's new dishes take hold one dish each. Counted as full orders, the editor would
// offer, and pull the row into, counts whose orders leave dishes over, and with them income that no guest pays.
int CustomLevelData::GetFewestMissionsFor(int foods) const {
  const int alone = GetOneDishMissions(foods, foods);
  return alone + DivideUp(foods - alone, GetLevelCellMaxSize());
}

int CustomLevelData::GetMostFoodsFor(int missions) const {
  const int alone = GetOneDishMissions(missions, missions);
  return alone + (missions - alone) * GetLevelCellMaxSize();
}

ValueRange CustomLevelData::GetLimitRange(int /*foods*/, int missions) const {
  switch (row().level_limit_type(level_progress_type_)) {
    case ELevelLimitType::kDuration:
      return GetTimeLimitRange(missions);
    case ELevelLimitType::kGuests:
      return Exactly(
          std::max(1, row().mission_size(level_progress_type_) - GetReviveAllowance(EConstantID::kReviveGuests)));
    default:
      return {};
  }
}

int CustomLevelData::GetReviveAllowance(EConstantID per_revive) const {
  return std::max(0, row().revive(level_progress_type_)) * ConstantTbl::SharedConstantTbl().constant_value(per_revive);
}

ValueRange CustomLevelData::GetTimeLimitRange(int missions) const {
  const ValueRange unchanged = Exactly(row().level_limit(level_progress_type_));
  const float speed = WholeConstant(EConstantID::kGuestWalkSpeed);
  if (!Verify(speed > 0 && !src_foods_.empty(), "GetLimitRange")) return unchanged;
  float busiest_machine = 0;
  for (MainFoodInfo* food : src_foods_) {
    // A dish put together from ready parts, such as a waffle with its topping, waits for no machine.
    if (!food->GetMakingTimeMachine()) continue;
    const int machine_level = food->GetMakingMachineLevel(row().target_ids(level_progress_type_));
    const int batch = food->GetMakingNum(machine_level);
    if (!Verify(batch > 0, "GetLimitRange")) return unchanged;
    const int batches = DivideUp(Utils::GetVectorSameElementNum(mission_foods_, food), batch);
    busiest_machine = std::max(busiest_machine, static_cast<float>(batches) * food->GetMakingTime(machine_level));
  }
  const float crossing = Common::SharedFitResolution().editor_resolution().width / speed;
  const float walk_in_and_out = crossing + crossing * GameLevel::kAverageWalkShare + kLastGuestSlack;
  const auto arrivals = static_cast<float>((missions - 1) * row().appear(level_progress_type_));
  const float seconds =
      std::max(arrivals, busiest_machine) + walk_in_and_out + level_info_->GetMissionStartTime(level_progress_type_);
  return Exactly(std::max(0, static_cast<int>(std::ceil(seconds)) - GetReviveAllowance(EConstantID::kReviveSeconds)));
}

ValueRange CustomLevelData::GetReviveRange() const { return kReviveRange; }

ValueRange CustomLevelData::GetAppearRange() const { return kAppearRange; }

ValueRange CustomLevelData::GetWaitingRange() const { return kWaitingRange; }

ValueRange CustomLevelData::GetProgressRange() const { return {1, level_info_->GetChapterInfo()->GetLevelSize()}; }

ValueRange CustomLevelData::GetCellMaxNumRange() const { return {1, GameFoodMission::kMaxFoods}; }
