#pragma once

#include "Engine/Base/Ref.h"

// What every state has: the number its owner chose for it, and whether it ticks and handles events.
class BaseState : public engine::Ref {
 public:
  // Also stands for no event.
  static constexpr int kNoState = -1;
  // The id of every root machine.
  static constexpr int kRootState = -2;

  explicit BaseState(int state_id) : state_id_(state_id) {}

  int state_id() const { return state_id_; }
  bool is_active() const { return is_active_; }
  void set_active(bool active) { is_active_ = active; }

 private:
  int state_id_;
  bool is_active_ = false;
};
