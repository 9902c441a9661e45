#include "Classes/Implementary/GameObject/MarkerFsm.h"

#include "Classes/Shared/FSM/BaseState.h"
#include "Classes/Shared/FSM/FsmScheduler.h"
#include "Engine/Base/Log.h"

MarkerFsm::~MarkerFsm() { Dispose(); }

bool MarkerFsm::Register(int state_count, std::string_view name, std::source_location where) {
  if (fsm_) return false;
  fsm_ = FsmScheduler::SharedFsmScheduler().AddFsm();
  if (!engine::Verify(fsm_.get(), name, where)) return false;
  fsm_->set_active(false);
  for (int id = 0; id < state_count; ++id) fsm_->AddNativeState(id);
  fsm_->set_current_state_id(0);
  fsm_->set_active(true);
  return true;
}

void MarkerFsm::Dispose() {
  if (!fsm_) return;
  // Someone else may hold the machine to the end of the frame; its handlers must not run any more.
  fsm_->set_active(false);
  // At process exit the scheduler may have gone already, and the machine with it from its list.
  if (FsmScheduler* scheduler = fsm_->scheduler()) scheduler->RemoveFsm(fsm_);
  fsm_ = nullptr;
}

void MarkerFsm::GoState(int state_id) {
  if (fsm_) fsm_->GoState(state_id);
}

int MarkerFsm::state_id() const { return fsm_ ? fsm_->current_state_id() : BaseState::kNoState; }
