#pragma once

#include "Classes/Implementary/Screen/EHandleType.h"

enum class EViewId : int;

// One view that a screen has to open on entering or to close on leaving.
class ViewRecord {
 public:
  ViewRecord(EViewId id, EHandleType type) : id_(id), type_(type) {}

  EViewId id() const { return id_; }
  EHandleType type() const { return type_; }
  void set_id(EViewId id) { id_ = id; }
  void set_type(EHandleType type) { type_ = type; }

 private:
  EViewId id_;
  EHandleType type_;
};
