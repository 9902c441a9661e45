/*
 * Runs the phases shared by passive and active scene objects on one state machine. A phase asks
 * its moment hook first and plays its animation only if that agrees, while state handlers call
 * Ready or Active when the machine enters those states.
 */
#include "Classes/Implementary/GameObject/GamePhasedObject.h"

#include "Classes/Shared/FSM/Fsm.h"
#include "Classes/Shared/FSM/StateInfo.h"

void GamePhasedObject::Clear() {
  GameAniEventObject::Clear();
  dispose_fsm();
}

void GamePhasedObject::GoReady() {
  if (IsOnReady()) Ready();
  Request(EState::kReady);
}

void GamePhasedObject::GoActive() {
  if (IsOnActive()) Active();
  Request(EState::kActive);
}

void GamePhasedObject::OnIdle() {
  if (OnIdleMoment()) PlayMovementPhase(on_idle_ani_id(), [this](auto... event) { OnIdleEvent(event...); });
}

void GamePhasedObject::OnDone() {
  if (OnDoneMoment()) PlayMovementPhase(on_done_ani_id(), [this](auto... event) { OnDoneEvent(event...); });
}

bool GamePhasedObject::OnIdleMoment() {
  // Idling brings the object back to the active state first.
  GoActive();
  return true;
}

bool GamePhasedObject::Request(EState state) {
  fsm_.Go(state);
  return true;
}

bool GamePhasedObject::register_fsm() {
  // Stopping here on a second call keeps the handlers from being added twice.
  if (!fsm_.Register(static_cast<int>(EState::kCount), {})) return false;
  using Self = GamePhasedObject;
  // These point to virtual methods, so a subclass's override is the one that runs.
  AddStateHandlers(EState::kReady, &Self::state_ready_enter, &Self::state_ready_exit);
  AddStateHandlers(EState::kActive, &Self::state_active_enter, &Self::state_active_exit);
  AddStateHandlers(EState::kOnTrigger, &Self::state_on_trigger_enter, &Self::state_on_trigger_exit);
  AddStateHandlers(EState::kOnHit, &Self::state_on_hit_enter, &Self::state_on_hit_exit);
  AddStateHandlers(EState::kDone, &Self::state_done_enter, &Self::state_done_exit);
  return true;
}

void GamePhasedObject::AddStateCallbacks(EState state, const StateHandler& on_enter, const StateHandler& on_exit) {
  // Works only once a machine is registered, as fsm() is used unchecked.
  StateInfo& handlers = fsm()->GetState(static_cast<int>(state))->state_info();
  handlers.AddOnEnterInfo(this, on_enter);
  handlers.AddOnExitInfo(this, on_exit);
}
