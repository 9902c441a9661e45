#include "Classes/Shared/FSM/Fsm.h"

#include <utility>

Fsm* Fsm::Create(bool active) {
  auto* fsm = engine::Make<Fsm>();
  fsm->Init();
  fsm->set_active(active);
  return fsm;
}

void Fsm::GoState(int nested_id, int state_id) {
  if (NestedState* nested = nested_id == kRootState ? this : FindNestedState(nested_id))
    nested->set_current_state_id(state_id);
}

void Fsm::GoStateDelay(int nested_id, int state_id, float delay) {
  delayed_nested_id_ = nested_id;
  delayed_state_id_ = state_id;
  change_delay_ = {delay};
}

void Fsm::HandleEventDelay(int event_id, float delay) {
  delayed_event_id_ = event_id;
  event_delay_ = {delay};
}

bool Fsm::Tick(float dt) {
  const engine::RefPtr<Fsm> keep_alive = this;
  if (delayed_nested_id_ != kNoState && delayed_state_id_ != kNoState && change_delay_.IsDue(dt)) {
    GoState(delayed_nested_id_, std::exchange(delayed_state_id_, kNoState));
  }
  // The slot is emptied before the event goes out. Emptied after it, the slot would lose the delayed event that a
  // handler asks for there, though the newest request is the one that stands.
  if (delayed_event_id_ != kNoState && event_delay_.IsDue(dt)) HandleEvent(std::exchange(delayed_event_id_, kNoState));
  return NestedState::Tick(dt);
}

bool Fsm::Delay::IsDue(float dt) {
  if (elapsed >= seconds) return true;
  elapsed += dt;
  return false;
}
