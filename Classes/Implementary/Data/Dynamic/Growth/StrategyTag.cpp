/*
 * Takes one strategy through its runs with three meters, and converts it to and from a stored row.
 * StartStrategy opens a run, RunSolution restarts the trigger and may use up the window, and
 * ActiveEnd goes on to the interval, or straight to EndStrategy when there is nothing to wait for.
 * EndStrategy opens the next run or takes the tag off its list. The Check methods only measure, so
 * a lapsed window stays until a caller ends it.
 */
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyTag.h"

#include <cmath>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Shared/Tools/Utils.h"

namespace {

// The items of a stored row.
enum Item : int { kStrategy, kSolution, kLoops, kActive, kTrigger, kRunCount, kInterval, kLives, kItemCount };

}  // namespace

StrategyTag::StrategyTag(StrategyList& list, StrategyInfo* strategy, SolutionInfo* solution)
    : list_(list), strategy_(strategy), solution_(solution), lives_left_(strategy->real_life_count()) {}

StrategyTag* StrategyTag::Read(StrategyList& list, const std::string& row) {
  std::vector<std::string> items;
  Utils::SplitString(row, items);
  // The row is positional, in the order of Item, so reordering that enum would misread stored
  // rows. A longer row is accepted and its extra items are ignored.
  if (items.size() < kItemCount) return nullptr;
  const auto number = [&](Item item) { return Utils::toIntFromString(items[item]); };
  StrategyInfo* strategy = list.strategy(EGrowthStrategyId{number(kStrategy)});
  SolutionInfo* solution = User().GetGrowthSolutionList().solution(number(kSolution));
  if (!strategy || !solution) return nullptr;

  auto* tag = engine::Make<StrategyTag>(list, strategy, solution);
  if (!tag->active_.Restore(items[kActive], strategy->real_active_type()) ||
      !tag->trigger_.Restore(items[kTrigger], strategy->real_trigger_type()) ||
      !tag->interval_.Restore(items[kInterval], tag->interval_type())) {
    return nullptr;
  }
  tag->loops_left_ = number(kLoops);
  tag->run_count_ = number(kRunCount);
  tag->lives_left_ = number(kLives);
  tag->RefreshCountdown();
  return tag;
}

std::string StrategyTag::Save() const {
  std::vector<std::string> items(kItemCount);
  items[kStrategy] = std::to_string(ToInt(strategy_->growth_strategy().strategy_id()));
  items[kSolution] = std::to_string(solution_->growth_solution().solution_id());
  items[kLoops] = std::to_string(loops_left_);
  items[kActive] = active_.record();
  items[kTrigger] = trigger_.record();
  items[kRunCount] = std::to_string(run_count_);
  items[kInterval] = interval_.record();
  items[kLives] = std::to_string(lives_left_);
  return Utils::ToStringFromStringArray(items);
}

void StrategyTag::Tick(float seconds) { active_seconds_left_ = std::max(active_seconds_left_ - seconds, 0.0); }

std::string StrategyTag::GetActiveTimeStr() const { return DurationText(static_cast<float>(active_seconds_left_)); }

bool StrategyTag::IsNearlyActiveTimeOut() const { return active_seconds_left_ <= kSecondsPerMinute; }

float StrategyTag::GetActiveTimeUpdateDelta() const {
  // Above a minute this is the part over the last full minute: with 150 seconds left it gives 30,
  // after which 120 remain.
  return IsNearlyActiveTimeOut() ? 1 : static_cast<float>(std::fmod(active_seconds_left_, kSecondsPerMinute));
}

void StrategyTag::RefreshCountdown() {
  const int64_t left = active_.IsStarted() ? WindowSeconds() - active_.SecondsSinceStart() : 0;
  active_seconds_left_ = static_cast<double>(std::max<int64_t>(left, 0));
}

bool StrategyTag::CheckActive() const {
  // The limit is exclusive: a window of 3 uses holds at counts 0, 1 and 2 and is over at 3.
  return active_.IsStarted() && active_.Progress(strategy_->real_active_type()) < strategy_->real_active_data();
}

bool StrategyTag::CheckTrigger() const {
  return trigger_.IsStarted() && trigger_.Progress(strategy_->real_trigger_type()) >= strategy_->real_trigger_data();
}

bool StrategyTag::CheckInterval() const { return IsStartInterval() && IntervalProgress() < interval_data(); }

// After a window of time, an interval of time counts from the window's real end, however late that was noticed.
int StrategyTag::IntervalProgress() const {
  const EGrowthStrategyUnit unit = interval_type();
  if (!IsTimeUnit(unit) || !strategy_->real_active_type_time()) return interval_.Progress(unit);
  // Take a window of 1 day, an interval of 2 hours and a check 100000 seconds after the start:
  // 100000 - 86400 = 13600 seconds, or 3 whole hours, so the interval is already over. This needs
  // the window's stamp, so active_ must not be stopped before the next run begins.
  const int64_t seconds =
      std::max<int64_t>(active_.SecondsSinceStart() - WindowSeconds(), interval_.SecondsSinceStart());
  return static_cast<int>(seconds / StrategyMeter::SecondsIn(unit));
}

int64_t StrategyTag::WindowSeconds() const {
  // Widened before multiplying: 25000 days are 2160000000 seconds, more than a 32-bit int holds.
  return int64_t{strategy_->real_active_data()} * StrategyMeter::SecondsIn(strategy_->real_active_type());
}

EGrowthStrategyUnit StrategyTag::interval_type() const {
  return HasOwnInterval() ? solution_->real_interval_type() : strategy_->real_interval_type();
}

int StrategyTag::interval_data() const {
  return HasOwnInterval() ? solution_->real_interval_data() : strategy_->real_interval_data();
}

// On a solution, kTimes stands for no interval of its own, and the strategy's is used instead.
bool StrategyTag::HasOwnInterval() const { return solution_->real_interval_type() != EGrowthStrategyUnit::kTimes; }

void StrategyTag::StartStrategy() {
  loops_left_ = strategy_->real_loop_count();
  BeginRun();
}

void StrategyTag::BeginRun() {
  // The interval's record has to go as well, or Settle would take the new run for one in its
  // interval.
  ResetStrategy();
  ActiveStart();
  Note("StartStrategy -> count:" + std::to_string(loops_left_));
}

void StrategyTag::ResetStrategy() {
  active_.Stop();
  trigger_.Stop();
  interval_.Stop();
  run_count_ = 0;
}

void StrategyTag::ActiveStart() {
  ResetActive();
  ResetTrigger();
  Note("ActiveStart");
}

void StrategyTag::ResetActive() {
  StartWindowOrTrigger(active_, strategy_->real_active_type());
  RefreshCountdown();
}

void StrategyTag::ResetTrigger() { StartWindowOrTrigger(trigger_, strategy_->real_trigger_type()); }

// "No interval" means nothing to a window or a trigger: their record stays as it was, so a reset one never holds.
void StrategyTag::StartWindowOrTrigger(StrategyMeter& meter, EGrowthStrategyUnit unit) {
  if (unit != EGrowthStrategyUnit::kNoInterval) meter.Start(unit);
}

void StrategyTag::ResetInterval() { interval_.Start(interval_type()); }

bool StrategyTag::RunSolution() {
  ResetTrigger();
  Note("RunSolution, run_times : " + std::to_string(++run_count_));
  // Uses are counted here alone, since the list passes on only logins and levels. In a window of 3
  // uses, the third brings the count to 3, CheckActive fails and the window ends in this same
  // call.
  if (strategy_->real_active_type() == EGrowthStrategyUnit::kTimes) active_.Count();
  if (CheckActive()) return false;
  ActiveEnd();
  return true;
}

void StrategyTag::ActiveEnd() {
  Note("ActiveEnd");
  // Started first because CheckInterval is false for a meter that has not started. An interval of
  // length 0, or one that ran out before the window's end was noticed, fails the test and is
  // skipped.
  ResetInterval();
  if (CheckInterval()) {
    IntervalStart();
  } else {
    EndStrategy(false);
  }
}

void StrategyTag::IntervalStart() {
  ResetInterval();
  Note("IntervalStart");
  list_.SaveStrategies();
}

void StrategyTag::IntervalEnd() {
  Note("IntervalEnd");
  EndStrategy(false);
}

void StrategyTag::EndStrategy(bool forced) {
  Note("EndStrategy -> count:" + std::to_string(loops_left_));
  // With 2 loops, the first end leaves 1 and starts another run, and the second leaves 0 and
  // removes the tag. Unlimited loops are not decremented. A condition that no longer holds ends
  // the tag even with loops left.
  if (!forced && (loops_left_ == kUnlimited || --loops_left_ > 0) && solution_->SolutionConditionFulfil()) {
    BeginRun();
    list_.SaveStrategies();
  } else {
    loops_left_ = strategy_->real_loop_count();
    ResetStrategy();
    list_.RemoveStrategyTag(strategy_);
  }
}

bool StrategyTag::ChangeSolution(SolutionInfo* solution) {
  if (strategy_->real_life_protected()) return false;
  // Asked before the exchange, because the interval's type and length can come from solution_.
  const bool was_in_interval = CheckInterval();
  const SolutionInfo* old = std::exchange(solution_, solution);
  // A stamp serves any unit of time; a counter serves only its own unit.
  const bool record_still_fits = old->real_interval_type() == solution->real_interval_type() ||
                                 (old->real_interval_type_time() && solution->real_interval_type_time());
  // From logins to hours the record is a counter and no stamp, so the interval restarts. From
  // hours to days it goes on from the same stamp.
  if (was_in_interval && !record_still_fits) IntervalStart();
  return true;
}

bool StrategyTag::FinishLife() {
  lives_left_ = std::min(lives_left_, 0);
  Note("FinishLife -> count:" + std::to_string(lives_left_));
  return lives_left_ == kUnlimited;
}

bool StrategyTag::Count(EGrowthStrategyUnit unit) {
  bool counted = strategy_->real_active_type() == unit && active_.Count();
  counted |= strategy_->real_trigger_type() == unit && trigger_.Count();
  counted |= interval_type() == unit && interval_.Count();
  return counted;
}

void StrategyTag::Note(const std::string& text) const {
  User().WriteDevLogInfo(strategy_->growth_strategy().name(), text);
}
