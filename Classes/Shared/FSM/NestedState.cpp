/*
 * Keeps child states by id and passes ticks and events down to the current one. A request only
 * changes `current_state_id_`; `entered_state_id_` remembers which child was last switched to, and
 * `SwitchToCurrentState` brings the two together during a tick. Children then enter themselves in
 * their own tick.
 */
#include "Classes/Shared/FSM/NestedState.h"

#include "Engine/Base/Log.h"

NestedState* NestedState::Create(int id) {
  engine::Verify(id != kNoState);
  auto* state = engine::Make<NestedState>(id);
  state->Init();
  return state;
}

NativeState* NestedState::AddNativeState(int id) {
  NativeState* state = NativeState::Create(id);
  AddState(state);
  return state;
}

NestedState* NestedState::AddNestedState(int id) {
  NestedState* state = NestedState::Create(id);
  AddState(state);
  return state;
}

void NestedState::AddState(NativeState* state) {
  if (!engine::Verify(state)) return;
  // Held before the removal, since `state` may be the very child that is stored under this id.
  // Replacing the current child also leaves no child current.
  engine::RefPtr<NativeState> child = state;
  RemoveState(state->state_id());
  states_.emplace(state->state_id(), std::move(child));
}

bool NestedState::RemoveState(int id) {
  if (states_.erase(id) == 0) return false;
  if (current_state_id_ == id) current_state_id_ = kNoState;
  return true;
}

void NestedState::ClearNestedState() {
  states_.clear();
  current_state_id_ = kNoState;
}

void NestedState::Retire() {
  for (const auto& [id, state] : states_) state->Retire();
  NativeState::Retire();
}

NativeState* NestedState::GetState(int id) const {
  const auto found = states_.find(id);
  return found == states_.end() ? nullptr : found->second.get();
}

// Children are visited by ascending id, each with everything below it. If child 1 holds a state 5
// and there is also a direct child 5, the one inside child 1 is found.
NativeState* NestedState::FindNativeState(int id) const {
  for (const auto& [child_id, child] : states_) {
    if (child_id == id) return child;
    const auto* nested = dynamic_cast<const NestedState*>(child.get());
    if (NativeState* found = nested ? nested->FindNativeState(id) : nullptr) return found;
  }
  return nullptr;
}

NestedState* NestedState::FindNestedState(int id) const { return dynamic_cast<NestedState*>(FindNativeState(id)); }

// The previous id follows requests, not entries: from 1, requests for 2 and then 3 before a tick
// leave 2 as the previous id, though 2 was never entered. A request for the current id changes
// nothing.
void NestedState::set_current_state_id(int id) {
  if (id == current_state_id_) return;
  previous_state_id_ = current_state_id_;
  current_state_id_ = id;
}

void NestedState::ExitState(NativeState* state) {
  while (const auto* nested = dynamic_cast<NestedState*>(state)) state = nested->GetCurrentState();
  if (engine::Verify(state)) state->OnExit();
}

void NestedState::RemoveStateInfoForTarget(const void* target) {
  for (const auto& [id, child] : states_) {
    if (auto* nested = dynamic_cast<NestedState*>(child.get())) {
      nested->RemoveStateInfoForTarget(target);
    } else {
      child->state_info().RemoveAllTarget(target);
    }
  }
  state_info().RemoveAllTarget(target);
}

bool NestedState::Tick(float dt) {
  const engine::RefPtr<NestedState> keep_alive = this;
  // This state's own transforms run in here, before the switch, so a move they ask for takes
  // effect in the same tick.
  if (!NativeState::Tick(dt)) return false;
  SwitchToCurrentState();
  NativeState* current = GetCurrentState();
  if (current) current->Tick(dt);
  return current != nullptr;
}

void NestedState::HandleEvent(int event_id) {
  const engine::RefPtr<NestedState> keep_alive = this;
  NativeState::HandleEvent(event_id);
  if (NativeState* current = GetCurrentState()) current->HandleEvent(event_id);
}

void NestedState::SwitchToCurrentState() {
  if (entered_state_id_ == kNoState) entered_state_id_ = current_state_id_;
  if (entered_state_id_ == current_state_id_) return;
  if (NativeState* entered = GetState(entered_state_id_)) ExitState(entered);
  entered_state_id_ = current_state_id_;
  // A nested child is never exited itself, so its flag may still be set from an earlier visit;
  // without this reset it would not run its enter callbacks again.
  if (NativeState* current = GetCurrentState()) current->set_is_running(false);
}
