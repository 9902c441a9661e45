#pragma once

#include "Engine/Base/Ref.h"

// The game's one per-frame schedule: it ticks the state machines, and then the advert cool-downs.
class GlobalSchedule : public engine::Ref {
 public:
  // An interval of 0 means every frame.
  static void Start(float interval, float delay);
  static void Stop();
  static void Pause();
  static void Resume();
  static void Dispose();

  GlobalSchedule(float interval, float delay);

 private:
  void globalUpdate(float dt);

  static engine::RefPtr<GlobalSchedule> p_schedule_instance_;
};
