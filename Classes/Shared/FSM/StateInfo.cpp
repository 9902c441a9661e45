/*
 * Builds callback records from loose arguments, runs the lists on behalf of a state, and removes
 * records by target or by event id. Each list filters unready records as they are added, so the
 * run methods call the functions without checking them.
 */
#include "Classes/Shared/FSM/StateInfo.h"

#include "Classes/Shared/FSM/NestedState.h"

void StateInfo::AddOnEnterInfo(const void* target, StateActiveCallback::Function callback) {
  AddOnEnterInfo({target, std::move(callback)});
}

void StateInfo::AddOnExitInfo(const void* target, StateActiveCallback::Function callback) {
  AddOnExitInfo({target, std::move(callback)});
}

void StateInfo::AddUpdateInfo(const void* target, StateUpdateCallback::Function callback) {
  AddUpdateInfo({target, std::move(callback)});
}

void StateInfo::AddTransformInfo(const void* target, StateTransformCallback::Function predicate,
                                 NestedState* nested_state, int state_id) {
  AddTransformInfo({target, std::move(predicate), nested_state, state_id});
}

void StateInfo::AddEventInfo(int event_id, const void* target, StateEventCallback::Function callback) {
  // The record is filled by position, and here the event id comes before the target.
  AddEventInfo({event_id, target, std::move(callback)});
}

void StateInfo::OnEnterCallback(BaseState* state) const {
  enter_.Run([state](const StateActiveCallback& info) { info.callback(state); });
}

void StateInfo::OnExitCallback(BaseState* state) const {
  exit_.Run([state](const StateActiveCallback& info) { info.callback(state); });
}

void StateInfo::OnUpdateCallback(float dt, BaseState* state) const {
  update_.Run([dt, state](const StateUpdateCallback& info) { info.callback(dt, state); });
}

void StateInfo::OnTransformCallback(float dt, BaseState* state) const {
  transform_.Run([dt, state](const StateTransformCallback& info) {
    // This only records a request. If predicates for 2 and then 3 hold while 1 is current, 3
    // becomes current and 2 the previous id. `nested_state` is a bare pointer and must live as
    // long as the record.
    if (info.predicate(dt, state)) info.nested_state->set_current_state_id(info.state_id);
  });
}

void StateInfo::OnEventCallback(int event_id) const {
  event_.Run([event_id](const StateEventCallback& info) {
    if (info.Equals(event_id)) info.callback(event_id);
  });
}

void StateInfo::RemoveAllTarget(const void* target) {
  RemoveEnter(target);
  RemoveExit(target);
  RemoveTransform(target);
  RemoveUptate(target);
  RemoveEvent(target);
}

// Removes the callbacks of every target for this event.
void StateInfo::ClearEventInfo(int event_id) {
  event_.RemoveIf([event_id](const StateEventCallback& info) { return info.Equals(event_id); });
}
