/*
 * Keeps timed calls in one list and runs them from Tick: posted callbacks first, then the entries
 * that stood in the list when the tick began, then the sweep. Removing only sets a flag, so a call
 * may unschedule itself or others while the list is walked. The mutex guards the posted callbacks
 * alone; the entries have no lock.
 */
#include "Engine/Base/Scheduler.h"

#include <algorithm>

#include "Engine/Base/Dispatch.h"

namespace engine {

// Never destroyed: nodes that statics hold unschedule themselves at exit.
Scheduler& Scheduler::Shared() {
  static auto* const instance = new Scheduler;
  return *instance;
}

void Scheduler::Schedule(const void* target, std::string_view key, Update update, float interval, float delay) {
  // The delay sets only the first wait: interval 2 with delay 5 runs at 5, 7 and 9 seconds.
  Add({target, std::string(key), std::move(update), interval, delay > 0 ? delay : interval, false});
}

void Scheduler::ScheduleOnce(const void* target, std::string_view key, Callback callback, float delay) {
  Add({target, std::string(key), [callback = std::move(callback)](float) { Call(callback); }, 0, delay, true});
}

void Scheduler::Add(Entry entry) {
  Unschedule(entry.target, entry.key);
  // Held by pointer, so the entry being run stays put when its call adds others and the vector
  // grows.
  entries_.push_back(std::make_unique<Entry>(std::move(entry)));
}

void Scheduler::Unschedule(const void* target, std::string_view key) {
  for (const auto& entry : entries_) entry->removed |= entry->target == target && entry->key == key;
}

void Scheduler::UnscheduleAll(const void* target) {
  for (const auto& entry : entries_) entry->removed |= entry->target == target;
}

bool Scheduler::IsScheduled(const void* target, std::string_view key) const {
  return std::ranges::any_of(
      entries_, [&](const auto& entry) { return !entry->removed && entry->target == target && entry->key == key; });
}

void Scheduler::SetPaused(const void* target, bool paused) {
  for (const auto& entry : entries_) {
    if (entry->target == target) entry->paused = paused;
  }
}

void Scheduler::RunOnGameThread(Callback callback) {
  const std::scoped_lock lock(posted_mutex_);
  posted_.push_back(std::move(callback));
}

void Scheduler::Tick(float dt) {
  // Taken first, so that whatever this frame schedules or posts waits for the next.
  const size_t count = entries_.size();
  RunPosted();
  for (size_t i = 0; i < count; ++i) Advance(*entries_[i], dt);
  Sweep();
}

void Scheduler::Advance(Entry& entry, float dt) {
  if (entry.removed || entry.paused) return;
  entry.elapsed += dt;
  if (entry.elapsed < entry.due) return;
  entry.due = entry.interval;
  entry.removed = entry.once;
  Dispatch::Next();
  // The overshoot is passed on, not carried over: at interval 1 and steps of 0.4, the call gets
  // 1.2 and counting restarts from 0.
  entry.update(std::exchange(entry.elapsed, 0.0f));
}

void Scheduler::RunPosted() {
  std::vector<Callback> due;
  {
    // Swapped out under the lock but run without it, because a callback that posts again would
    // otherwise deadlock.
    const std::scoped_lock lock(posted_mutex_);
    due.swap(posted_);
  }
  for (Callback& callback : due) {
    Dispatch::Next();
    CallOnce(callback);
  }
}

void Scheduler::Sweep() {
  // A dying call may release an object that unschedules, so the list is made whole before any is destroyed.
  std::vector<std::unique_ptr<Entry>> dead;
  for (auto& entry : entries_) {
    if (entry->removed) dead.push_back(std::move(entry));
  }
  std::erase(entries_, nullptr);
}

void Scheduler::Clear() {
  for (const auto& entry : entries_) entry->removed = true;
  Sweep();
  // Declared before the lock, so the callbacks are destroyed after it is released and their
  // destructors may post.
  std::vector<Callback> dropped;
  const std::scoped_lock lock(posted_mutex_);
  dropped.swap(posted_);
}

}  // namespace engine
