#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Callback.h"

namespace engine {

// Runs calls every frame or after a time, in the order in which they were scheduled. A call belongs to a target (any
// address) and a key, by which it is replaced, paused or removed, also from inside a call.
class Scheduler {
 public:
  // Gets the seconds since it last ran.
  using Update = std::function<void(float)>;

  static Scheduler& Shared();

  // Repeats until it is removed. An interval of 0 means every frame; no call runs more than once a frame.
  void Schedule(const void* target, std::string_view key, Update update, float interval = 0, float delay = 0);
  // A delay of 0 runs on the next frame.
  void ScheduleOnce(const void* target, std::string_view key, Callback callback, float delay = 0);
  void Unschedule(const void* target, std::string_view key);
  void UnscheduleAll(const void* target);
  bool IsScheduled(const void* target, std::string_view key) const;

  // Holds the calls that the target has now. Not counted.
  void Pause(const void* target) { SetPaused(target, true); }
  void Resume(const void* target) { SetPaused(target, false); }

  // The only operation that other threads may use: the callback runs on the next frame, in the order of posting.
  void RunOnGameThread(Callback callback);

  void Tick(float dt);
  // Runs what was posted, as a tick does first, and lets no time pass.
  void RunPosted();
  // Drops every call, the posted ones too.
  void Clear();

 private:
  struct Entry {
    const void* target;
    std::string key;
    Update update;
    float interval;
    float due;
    bool once;
    float elapsed = 0;
    bool paused = false;
    bool removed = false;
  };

  void Add(Entry entry);
  void SetPaused(const void* target, bool paused);
  void Advance(Entry& entry, float dt);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::mutex posted_mutex_;
  std::vector<Callback> posted_;
};

}  // namespace engine
