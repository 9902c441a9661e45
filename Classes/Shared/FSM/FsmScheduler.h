#pragma once

#include <vector>

#include "Classes/Shared/FSM/Fsm.h"

// Owns every root machine and ticks them in the order in which they were added. Machines may be added and removed
// during a pass: a new one waits for the next pass, a removed one runs no further callback.
class FsmScheduler {
 public:
  static FsmScheduler& SharedFsmScheduler();

  FsmScheduler() = default;
  // The shared scheduler goes at process exit, maybe before the owners of machines that something else still holds:
  // a machine still listed then runs no further callback, and names no scheduler to its owner.
  ~FsmScheduler() { Clear(); }
  FsmScheduler(const FsmScheduler&) = delete;
  FsmScheduler& operator=(const FsmScheduler&) = delete;

  // A new, active machine. It lives until it is removed.
  Fsm* AddFsm();
  bool RemoveFsm(const Fsm* fsm);
  bool ExistFsm(const Fsm* fsm) const;
  void Clear();

  void Tick(float dt);

 private:
  // Lets go of a machine that is no longer listed.
  static void LetGo(Fsm& machine);

  std::vector<engine::RefPtr<Fsm>> machines_;
};
