#include <algorithm>
#include <cmath>
#include <optional>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// In whole seconds. A table that says 0 would divide the time away by zero when the row is read.
int RecoverPeriod() { return std::max(ConstantValue(EConstantID::kEnergyRecoverSeconds), 1); }

void ReportRecovery(int units) {
  constexpr int kByTime = 2;
  CollectFeature(EGrowthFeatureId::kEnergyGain,
                 {{EGrowthParamId::kEnergySource, kByTime}, {EGrowthParamId::kEnergyAmount, units}}, units);
}

// Returns whether this step ran the countdown out.
bool CountDown(float& left, float seconds) {
  if (left <= 0) return false;
  left = std::max(left - seconds, 0.0f);
  return left == 0;
}

}  // namespace

void PlayerInfo::TickEnergy(float seconds) {
  if (CountDown(energy_left_, seconds) && RecoverEnergy(1, false)) ReportRecovery(1);
  if (CountDown(no_limit_left_, seconds)) CheckNoLimitEnergy();
}

void PlayerInfo::StartEnergyTimer(int elapsed) {
  energy_stamp_ = Utils::getSystemTimeFormatForDay(elapsed);
  energy_left_ = static_cast<float>(RecoverPeriod() - elapsed);
}

bool PlayerInfo::ConsumeEnergy(int elapsed) {
  if (IsEnergyNoLimit() || !HasEnergy()) return false;
  if (energy_left_ <= 0) {
    // Taken a period or more ago, the countdown stays at 0: the unit comes back when the row is read again.
    energy_stamp_ = Utils::getSystemTimeFormatForDay(elapsed);
    energy_left_ = static_cast<float>(std::max(RecoverPeriod() - elapsed, 0));
  }
  --energy_;
  User().CheckEnergyFullNotification();
  SavePlayerInfo();
  CollectFeature(EGrowthFeatureId::kEnergyConsume, {{EGrowthParamId::kEnergyConsumed, 1}}, 1);
  return true;
}

bool PlayerInfo::RecoverEnergy(int units, bool keep_timer, int elapsed) {
  if (IsFullEnergy()) return false;
  energy_ = std::min(energy_ + units, kEnergyMax);
  ui_energy_ = std::min(ui_energy_ + units, kEnergyMax);
  if (IsFullEnergy()) {
    energy_stamp_.clear();
    energy_left_ = 0;
  } else if (!keep_timer) {
    StartEnergyTimer(elapsed);
  }
  SavePlayerInfo();
  return true;
}

void PlayerInfo::AddNoLimitEnergy(float seconds) {
  if (no_limit_seconds_ <= 0) {
    no_limit_stamp_ = Utils::getSystemTimeFormatForDay();
    no_limit_seconds_ = 0;
    no_limit_left_ = 0;
  }
  no_limit_seconds_ += static_cast<std::int64_t>(seconds);
  no_limit_left_ += seconds;
  SavePlayerInfo();
}

std::optional<std::int64_t> PlayerInfo::GetSecondsSinceNoLimitEnded() const {
  if (no_limit_stamp_.empty() || no_limit_seconds_ <= 0) return {};
  const int elapsed = Utils::getSecondsDistanceDate(no_limit_stamp_);
  // A period read again in the second it began has only begun; taken as over, a booster just drunk would be lost.
  if (elapsed < 0) return {};
  return elapsed - no_limit_seconds_;
}

bool PlayerInfo::CheckNoLimitEnergy() {
  // A period stored without its start or its length is cleared, or the next grant would extend it unseen.
  if (no_limit_stamp_.empty() && no_limit_seconds_ <= 0) return false;
  if (const std::int64_t left = -GetSecondsSinceNoLimitEnded().value_or(0); left > 0) {
    no_limit_left_ = static_cast<float>(left);
    return true;
  }
  no_limit_stamp_.clear();
  no_limit_seconds_ = 0;
  no_limit_left_ = 0;
  SavePlayerInfo();
  return false;
}

void PlayerInfo::CatchUpEnergy(bool is_playing) {
  const int level_age = User().GetSecFromGameUnfinishedLevelDate();
  const std::optional<std::int64_t> unlimited_ago = GetSecondsSinceNoLimitEnded();
  const bool was_unlimited = unlimited_ago && *unlimited_ago <= level_age;
  const bool owes_unit = !is_playing && User().ExistGameUnfinishedLevel() && !was_unlimited;
  CheckNoLimitEnergy();

  const int missing = kEnergyMax - energy_;
  const int periods = CatchUpEnergyTimer();
  // Whoever stayed away beyond a full refill has served the time for that unit too.
  if (!owes_unit || periods > missing) return;
  if (ConsumeEnergy(std::max(level_age - periods * RecoverPeriod(), 0))) --ui_energy_;
}

int PlayerInfo::CatchUpEnergyTimer() {
  if (IsFullEnergy()) {
    energy_stamp_.clear();
    energy_left_ = 0;
    return 0;
  }
  const int period = RecoverPeriod();
  const int elapsed = energy_stamp_.empty() ? 0 : Utils::getSecondsDistanceDate(energy_stamp_);
  if (energy_stamp_.empty()) {
    // Below full without a stamp nothing would ever start the countdown, and the units would never come back.
    StartEnergyTimer(0);
    SavePlayerInfo();
  } else if (elapsed < period - kSecondsPerDay) {
    // The clock was set back so far that the unit would be more than a day away: the player waits a day, and the
    // stamp is moved to match.
    energy_stamp_ = Utils::getSystemTimeFormatForDay(energy_stamp_, period - elapsed - kSecondsPerDay);
    energy_left_ = kSecondsPerDay;
    SavePlayerInfo();
  } else if (elapsed < period) {
    // What is left of the period from the stamp; with the stamp after now (the clock set back), the period and
    // the difference.
    energy_left_ = static_cast<float>(period - elapsed);
  } else {
    const int periods = elapsed / period;
    const int gained = std::min(periods, kEnergyMax - energy_);
    if (RecoverEnergy(periods, false, elapsed % period)) ReportRecovery(gained);
    return periods;
  }
  return 0;
}

float PlayerInfo::GetFullEnergyRecoverTime() const {
  return energy_left_ + static_cast<float>((kEnergyMax - energy_ - 1) * RecoverPeriod());
}

int PlayerInfo::GetRecoverEnergyGem() const { return GemPrice(EGameEconomyId::kRefillEnergy); }
std::string PlayerInfo::GetRecoverEnergyCost() const {
  return GameText(EStringId::kRefillEnergyCost, GetRecoverEnergyGem());
}
std::string PlayerInfo::GetRecorverEnergyTimeStr() const { return Utils::toStringForMinSecTime(energy_left_); }

std::string PlayerInfo::GetNolimitEnergyTimeStr() const {
  if (no_limit_left_ < kSecondsPerHour) return Utils::toStringForMinSecTime(no_limit_left_);
  if (no_limit_left_ < kSecondsPerDay)
    return Utils::toStringForHourTime(no_limit_left_, /*unpadded=*/true) + GameText(EStringId::kUnitHours);
  return std::to_string(static_cast<int>(std::ceil(no_limit_left_ / kSecondsPerDay))) + GameText(EStringId::kUnitDays);
}

bool PlayerInfo::IsNearlyEnergyTimeOut() const {
  return IsLastMinute(IsEnergyNoLimit() ? no_limit_left_ : energy_left_);
}

float PlayerInfo::GetEnergyTimeUpdateDelta() const {
  return IsEnergyNoLimit() && no_limit_left_ >= kSecondsPerHour ? SecondsPastMinute(no_limit_left_) : 1;
}
