/*
 * Turns a unit and one string record into progress. Start writes a date stamp or "0", Count raises
 * the counter, and Progress reads the record under the unit it is given. The owner must therefore
 * pass the unit that the record was started with, or another unit of time if the record is a
 * stamp.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyMeter.h"

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Shared/Tools/Utils.h"

int StrategyMeter::SecondsIn(EGrowthStrategyUnit unit) {
  switch (unit) {
    case EGrowthStrategyUnit::kDays:
      return kSecondsPerDay;
    case EGrowthStrategyUnit::kHours:
      return kSecondsPerHour;
    case EGrowthStrategyUnit::kSeconds:
      return 1;
    default:
      return 0;
  }
}

void StrategyMeter::Start(EGrowthStrategyUnit unit) {
  if (IsTimeUnit(unit)) {
    record_ = Utils::getSystemTimeFormatForDay();
  } else if (unit >= EGrowthStrategyUnit::kTimes && unit <= EGrowthStrategyUnit::kNoInterval) {
    record_ = "0";
  }
}

bool StrategyMeter::Count() {
  if (IsStarted()) record_ = Utils::toStringFromLong(int64_t{Utils::toIntFromString(record_)} + 1);
  return IsStarted();
}

bool StrategyMeter::Restore(const std::string& record, EGrowthStrategyUnit unit) {
  record_ = record;
  if (!IsStarted() || !IsTimeUnit(unit)) return true;
  if (record.size() < kStampLength) return false;
  // Left in the future, the stamp would read as 0 seconds elapsed until the clock caught up, and
  // the window would last too long.
  if (Utils::getSecondsDistanceDate(record) < 0) Start(unit);
  return true;
}

int StrategyMeter::Progress(EGrowthStrategyUnit unit) const {
  // Only whole units count: 7199 seconds are 1 hour, not 2.
  if (IsTimeUnit(unit)) return SecondsSinceStart() / SecondsIn(unit);
  return unit >= EGrowthStrategyUnit::kTimes && unit <= EGrowthStrategyUnit::kLogins ? Utils::toIntFromString(record_)
                                                                                     : 0;
}

int StrategyMeter::SecondsSinceStart() const {
  return IsStarted() ? std::max(Utils::getSecondsDistanceDate(record_), 0) : 0;
}
