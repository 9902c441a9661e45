#pragma once

#include "Classes/Shared/FSM/NestedState.h"

class FsmScheduler;

// The root of a state tree. Owners get one from the FsmScheduler, which ticks it. Besides plain requests it holds one
// delayed request and one delayed event; a new one replaces the one that waits, and kNoState cancels it.
class Fsm : public NestedState {
 public:
  Fsm() : NestedState(kRootState) {}

  static Fsm* Create(bool active);

  void GoState(int state_id) { GoState(kRootState, state_id); }
  void GoState(int nested_id, int state_id);
  void GoStateDelay(int nested_id, int state_id, float delay);
  void HandleEventDelay(int event_id, float delay);

  bool Tick(float dt) override;

  // The scheduler that lists the machine, null once it has let it go: an owner leaves through this, since a machine
  // may outlive its scheduler, which may die at process exit before the owner does.
  FsmScheduler* scheduler() const { return scheduler_; }

 private:
  friend class FsmScheduler;

  struct Delay {
    // Tests before it adds, so that the frame of the request does not count.
    bool IsDue(float dt);

    float seconds = 0;
    float elapsed = 0;
  };

  Delay change_delay_;
  int delayed_nested_id_ = kNoState;
  int delayed_state_id_ = kNoState;
  Delay event_delay_;
  int delayed_event_id_ = kNoState;
  FsmScheduler* scheduler_ = nullptr;
};
