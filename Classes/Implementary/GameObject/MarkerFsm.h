#pragma once

#include <source_location>
#include <string_view>

#include "Engine/Base/Ref.h"

class Fsm;

// A state machine whose states are plain markers, numbered from 0 and without handlers: a move shows in the queries
// at once. It is registered with the scheduler for as long as its owner lives.
class MarkerFsm {
 public:
  MarkerFsm() = default;
  MarkerFsm(const MarkerFsm&) = delete;
  MarkerFsm& operator=(const MarkerFsm&) = delete;
  ~MarkerFsm();

  // Starts in state 0. False when it was registered already or the scheduler gave no machine, which is reported
  // under the name and at the place of the registering operation.
  bool Register(int state_count, std::string_view name, std::source_location where = std::source_location::current());
  void Dispose();
  Fsm* fsm() const { return fsm_.get(); }

  template <typename EState>
  void Go(EState state) {
    GoState(static_cast<int>(state));
  }
  // False for every state before Register.
  template <typename EState>
  bool Is(EState state) const {
    return state_id() == static_cast<int>(state);
  }

 private:
  void GoState(int state_id);
  int state_id() const;

  engine::WeakPtr<Fsm> fsm_;
};
