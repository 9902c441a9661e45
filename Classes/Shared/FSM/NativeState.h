#pragma once

#include "Classes/Shared/FSM/BaseState.h"
#include "Classes/Shared/FSM/StateInfo.h"

// A leaf state. Its behaviour is the callbacks that owners attach through `state_info`. It is entered by its first
// tick, just before that tick's transforms and updates.
class NativeState : public BaseState {
 public:
  using BaseState::BaseState;

  static NativeState* Create(int id);

  bool Init();
  // Drops every callback but those of events, and makes the state inactive.
  void Clear();
  // Clears it for good, events and child states included, so that none of their callbacks runs again.
  virtual void Retire();

  void OnEnter();
  void OnExit();
  // Answers whether the state was active.
  virtual bool Tick(float dt);
  virtual void HandleEvent(int event_id);

  StateInfo& state_info() { return state_info_; }
  // Entered, and not left since.
  bool IsRunning() const { return is_running_; }
  void set_is_running(bool running) { is_running_ = running; }

 private:
  bool is_running_ = false;
  StateInfo state_info_;
};
