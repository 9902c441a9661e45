/*
 * Keeps the list of root machines, hands out new ones already active, and passes each frame's time
 * on to them. A machine leaves the list through `RemoveFsm` or `Clear`, and both end in `LetGo`,
 * which cuts its link to the scheduler and retires it.
 */
#include "Classes/Shared/FSM/FsmScheduler.h"

#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

FsmScheduler& FsmScheduler::SharedFsmScheduler() {
  static FsmScheduler scheduler;
  return scheduler;
}

Fsm* FsmScheduler::AddFsm() {
  engine::RefPtr<Fsm> machine = Fsm::Create(true);
  if (!engine::Verify(machine)) return nullptr;
  machine->scheduler_ = this;
  return machines_.emplace_back(std::move(machine));
}

bool FsmScheduler::RemoveFsm(const Fsm* fsm) {
  const int index = Utils::GetVectorElementIndex(machines_, fsm);
  if (index < 0) return false;
  // The list may hold the last reference, and `LetGo` still needs the machine after the erase.
  const engine::RefPtr<Fsm> removed = machines_[index];
  machines_.erase(machines_.begin() + index);
  LetGo(*removed);
  return true;
}

bool FsmScheduler::ExistFsm(const Fsm* fsm) const { return Utils::ExistVectorElement(machines_, fsm); }

void FsmScheduler::Clear() {
  for (const auto& machine : std::exchange(machines_, {})) {
    if (engine::Verify(machine)) LetGo(*machine);
  }
}

void FsmScheduler::LetGo(Fsm& machine) {
  machine.scheduler_ = nullptr;
  // A pass or an event may still be inside the machine, whose owner is probably on its way out.
  machine.Retire();
}

void FsmScheduler::Tick(float dt) {
  // The copy also keeps a machine removed during the pass alive until the pass ends.
  const auto pass = machines_;
  for (const auto& machine : pass) {
    if (engine::Verify(machine)) machine->Tick(dt);
  }
}
