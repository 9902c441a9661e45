#pragma once

#include <cstdint>
#include <string>

#include "Classes/Implementary/Data/Dynamic/Growth/StrategyMeter.h"
#include "Engine/Base/Ref.h"

class SolutionInfo;
class StrategyInfo;
class StrategyList;

// A strategy while it applies to the player. A run is an active window, in which the trigger spaces the uses, and then
// an interval; runs repeat while loops remain. Nothing here is on a timer: all is measured when a gate asks.
// A tag that ends leaves its list, but lives to the end of the frame.
class StrategyTag : public engine::Ref {
 public:
  static constexpr int kUnlimited = -1;

  StrategyTag(StrategyList& list, StrategyInfo* strategy, SolutionInfo* solution);
  // Null for a row that cannot be restored.
  static StrategyTag* Read(StrategyList& list, const std::string& row);
  std::string Save() const;

  StrategyInfo* strategy_info() const { return strategy_; }
  SolutionInfo* solution_info() const { return solution_; }
  int lives_left() const { return lives_left_; }
  int loops_left() const { return loops_left_; }

  // The countdown of a window of time, for buttons.
  void Tick(float seconds);
  std::string GetActiveTimeStr() const;
  bool IsNearlyActiveTimeOut() const;
  // Seconds until the text next changes.
  float GetActiveTimeUpdateDelta() const;

  bool CheckActive() const;
  bool CheckTrigger() const;
  bool IsStartInterval() const { return interval_.IsStarted(); }
  bool CheckInterval() const;

  void StartStrategy();
  // True when this use ended the window.
  bool RunSolution();
  void ActiveEnd();
  void IntervalEnd();
  // Unless forced, starts the next run if there is one.
  void EndStrategy(bool forced);
  // False for a protected strategy.
  bool ChangeSolution(SolutionInfo* solution);
  // Takes all its lives, unless they are unlimited; answers whether any remain.
  bool FinishLife();
  // Counts a won level or a login; answers whether anything counted it.
  bool Count(EGrowthStrategyUnit unit);

 private:
  void BeginRun();
  void ResetStrategy();
  void ActiveStart();
  void ResetActive();
  void ResetTrigger();
  static void StartWindowOrTrigger(StrategyMeter& meter, EGrowthStrategyUnit unit);
  void ResetInterval();
  void IntervalStart();
  // The solution's if it has one, else the strategy's.
  EGrowthStrategyUnit interval_type() const;
  int interval_data() const;
  bool HasOwnInterval() const;
  int IntervalProgress() const;
  int64_t WindowSeconds() const;
  void RefreshCountdown();
  void Note(const std::string& text) const;

  StrategyList& list_;
  StrategyInfo* strategy_;
  SolutionInfo* solution_;
  int lives_left_;
  int loops_left_ = 0;
  int run_count_ = 0;
  StrategyMeter active_;
  StrategyMeter trigger_;
  StrategyMeter interval_;
  // A float could not count single frames off a window of days.
  double active_seconds_left_ = 0;
};
