#pragma once

#include <string>

#include "Classes/Implementary/Data/Static/Growth/EGrowthStrategyUnit.h"

// Measures a strategy's window, trigger or interval. Its record is empty until it starts; then it is the date stamp
// of the start for a unit of time, and a counter for any other. The unit is the owner's to tell, as it can change.
class StrategyMeter {
 public:
  // 0 for a unit that is not one of time.
  static int SecondsIn(EGrowthStrategyUnit unit);

  const std::string& record() const { return record_; }
  bool IsStarted() const { return !record_.empty(); }
  void Start(EGrowthStrategyUnit unit);
  void Stop() { record_.clear(); }
  // Adds one to the counter; false when the meter has not started.
  bool Count();
  // False for a record that cannot be a stamp. A stamp in the future becomes now.
  bool Restore(const std::string& record, EGrowthStrategyUnit unit);

  // Whole units since the start.
  int Progress(EGrowthStrategyUnit unit) const;
  int SecondsSinceStart() const;

 private:
  std::string record_;
};
