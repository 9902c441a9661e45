/*
 * Runs the life of a leaf state: the first tick enters it, later ticks run transforms and then
 * updates, and an exit makes the next tick enter it again. An inactive state runs no callbacks.
 */
#include "Classes/Shared/FSM/NativeState.h"

#include "Engine/Base/Log.h"

NativeState* NativeState::Create(int id) {
  engine::Verify(id != kNoState && id != kRootState);
  auto* state = engine::Make<NativeState>(id);
  state->Init();
  return state;
}

bool NativeState::Init() {
  set_active(true);
  is_running_ = false;
  return true;
}

void NativeState::Clear() {
  state_info_.ClearOnUpdateInfos();
  state_info_.ClearOnEnterInfos();
  state_info_.ClearOnExitInfos();
  state_info_.ClearTransformInfo();
  is_running_ = false;
  set_active(false);
}

void NativeState::Retire() {
  Clear();
  state_info_.ClearEventInfos();
}

void NativeState::OnEnter() {
  if (!is_active()) return;
  is_running_ = true;
  state_info_.OnEnterCallback(this);
}

void NativeState::OnExit() {
  if (!is_active()) return;
  // A callback may drop the last reference to this state, and `is_running_` is written after the
  // callbacks.
  const engine::RefPtr<NativeState> keep_alive = this;
  state_info_.OnExitCallback(this);
  // Reset last, so exit callbacks still see the state as running.
  is_running_ = false;
}

bool NativeState::Tick(float dt) {
  if (!is_active()) return false;
  const engine::RefPtr<NativeState> keep_alive = this;
  if (!is_running_) OnEnter();
  state_info_.OnTransformCallback(dt, this);
  state_info_.OnUpdateCallback(dt, this);
  return true;
}

void NativeState::HandleEvent(int event_id) {
  const engine::RefPtr<NativeState> keep_alive = this;
  if (is_active()) state_info_.OnEventCallback(event_id);
}
