#pragma once

#include <memory>

// The game's one per-frame schedule: it ticks the state machines, and then the advert cool-downs.
class GlobalSchedule {
 public:
  // An interval of 0 means every frame.
  static void Start(float interval, float delay);
  static void Stop();
  static void Pause();
  static void Resume();
  static void Dispose();
  static bool IsStarted() { return p_schedule_instance_ != nullptr; }

  GlobalSchedule(float interval, float delay);
  GlobalSchedule(const GlobalSchedule&) = delete;
  GlobalSchedule& operator=(const GlobalSchedule&) = delete;

 private:
  static void globalUpdate(float dt);

  static std::unique_ptr<GlobalSchedule> p_schedule_instance_;
};
