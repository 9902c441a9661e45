#pragma once

#include "Classes/Implementary/Screen/EScreenAppointStateType.h"

// The hand-over that one screen leaves for the next: why it was left, and about what.
class ScreenAppointState {
 public:
  ScreenAppointState() = default;
  ScreenAppointState(EScreenAppointStateType type, int obj_id, int tag)
      : state_type_(type), obj_id_(obj_id), tag_(tag) {}

  EScreenAppointStateType state_type() const { return state_type_; }
  int obj_id() const { return obj_id_; }
  int tag() const { return tag_; }
  void set_state_type(EScreenAppointStateType type) { state_type_ = type; }
  void set_obj_id(int obj_id) { obj_id_ = obj_id; }
  void set_tag(int tag) { tag_ = tag; }

 private:
  EScreenAppointStateType state_type_ = EScreenAppointStateType::kNormal;
  int obj_id_ = 0;
  int tag_ = -1;
};
