#pragma once

#include <functional>

#include "Classes/Shared/FSM/BaseState.h"
#include "Classes/Shared/FSM/CallbackList.h"

class NestedState;

// In each callback record, `target` names the object that registered it, so that all of its callbacks can be removed
// when it goes away.

// Runs as the state is entered or left.
struct StateActiveCallback {
  using Function = std::function<void(BaseState*)>;
  bool Ready() const { return target && callback; }

  const void* target = nullptr;
  Function callback;
};

// Runs on each tick of the state, after its transforms.
struct StateUpdateCallback {
  using Function = std::function<void(float dt, BaseState*)>;
  bool Ready() const { return static_cast<bool>(callback); }

  const void* target = nullptr;
  Function callback;
};

// Moves `nested_state` to `state_id` whenever the predicate holds.
struct StateTransformCallback {
  using Function = std::function<bool(float dt, BaseState*)>;
  bool Ready() const { return predicate && nested_state && state_id != BaseState::kNoState; }

  const void* target = nullptr;
  Function predicate;
  NestedState* nested_state = nullptr;
  int state_id = BaseState::kNoState;
};

// Runs when the state handles the event with its id.
struct StateEventCallback {
  using Function = std::function<void(int event_id)>;
  bool Ready() const { return event_id != BaseState::kNoState && callback; }
  bool Equals(int id) const { return event_id == id; }

  int event_id = BaseState::kNoState;
  const void* target = nullptr;
  Function callback;
};

// The five callback lists of one state, each run in the order of registration.
class StateInfo {
 public:
  const CallbackList<StateActiveCallback>& on_enter_infos() const { return enter_; }
  const CallbackList<StateActiveCallback>& on_exit_infos() const { return exit_; }
  const CallbackList<StateUpdateCallback>& on_update_infos() const { return update_; }
  const CallbackList<StateTransformCallback>& transform_infos() const { return transform_; }
  const CallbackList<StateEventCallback>& on_event_infos() const { return event_; }

  void AddOnEnterInfo(const StateActiveCallback& info) { enter_.Add(info); }
  void AddOnExitInfo(const StateActiveCallback& info) { exit_.Add(info); }
  void AddUpdateInfo(const StateUpdateCallback& info) { update_.Add(info); }
  void AddTransformInfo(const StateTransformCallback& info) { transform_.Add(info); }
  void AddEventInfo(const StateEventCallback& info) { event_.Add(info); }

  void AddOnEnterInfo(const void* target, StateActiveCallback::Function callback);
  void AddOnExitInfo(const void* target, StateActiveCallback::Function callback);
  void AddUpdateInfo(const void* target, StateUpdateCallback::Function callback);
  void AddTransformInfo(const void* target, StateTransformCallback::Function predicate, NestedState* nested_state,
                        int state_id);
  void AddEventInfo(int event_id, const void* target, StateEventCallback::Function callback);

  void OnEnterCallback(BaseState* state) const;
  void OnExitCallback(BaseState* state) const;
  void OnUpdateCallback(float dt, BaseState* state) const;
  // When several predicates hold, the last one decides.
  void OnTransformCallback(float dt, BaseState* state) const;
  void OnEventCallback(int event_id) const;

  void RemoveEnter(const void* target) { enter_.RemoveTarget(target); }
  void RemoveExit(const void* target) { exit_.RemoveTarget(target); }
  void RemoveUptate(const void* target) { update_.RemoveTarget(target); }
  void RemoveTransform(const void* target) { transform_.RemoveTarget(target); }
  void RemoveEvent(const void* target) { event_.RemoveTarget(target); }
  void RemoveAllTarget(const void* target);

  void ClearOnEnterInfos() { enter_.Clear(); }
  void ClearOnExitInfos() { exit_.Clear(); }
  void ClearOnUpdateInfos() { update_.Clear(); }
  void ClearTransformInfo() { transform_.Clear(); }
  void ClearEventInfos() { event_.Clear(); }
  void ClearEventInfo(int event_id);

 private:
  CallbackList<StateActiveCallback> enter_;
  CallbackList<StateActiveCallback> exit_;
  CallbackList<StateUpdateCallback> update_;
  CallbackList<StateTransformCallback> transform_;
  CallbackList<StateEventCallback> event_;
};
