#pragma once

#include <map>

#include "Classes/Shared/FSM/NativeState.h"

// A state with child states, one of which is current. A request changes the current id at once; the old child is left
// and the new one entered in this state's next tick, after its own callbacks. Requests made in between collapse.
class NestedState : public NativeState {
 public:
  using NativeState::NativeState;

  static NestedState* Create(int id);

  // Each replaces a child that has the same id.
  NativeState* AddNativeState(int id);
  NestedState* AddNestedState(int id);
  void AddState(NativeState* state);
  // The child's exit callbacks do not run.
  bool RemoveState(int id);
  void ClearNestedState();
  void Retire() override;

  // A direct child.
  NativeState* GetState(int id) const;
  NativeState* GetCurrentState() const { return GetState(current_state_id_); }
  // Anywhere below, depth first.
  NativeState* FindNativeState(int id) const;
  NestedState* FindNestedState(int id) const;

  int current_state_id() const { return current_state_id_; }
  int previous_state_id() const { return previous_state_id_; }
  int entered_state_id() const { return entered_state_id_; }
  void set_current_state_id(int id);

  // Leaves the innermost current leaf of `state`; nested states themselves are never exited.
  void ExitState(NativeState* state);
  // Removes the target's callbacks here and everywhere below.
  void RemoveStateInfoForTarget(const void* target);

  // Answers whether a child ticked.
  bool Tick(float dt) override;
  // The event goes on to the current child, even one that has not been entered yet.
  void HandleEvent(int event_id) override;

 private:
  void SwitchToCurrentState();

  std::map<int, engine::RefPtr<NativeState>> states_;
  int current_state_id_ = kNoState;
  int entered_state_id_ = kNoState;
  int previous_state_id_ = kNoState;
};
