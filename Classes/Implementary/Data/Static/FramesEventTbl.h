#pragma once

#include <string>
#include <utility>

#include "Classes/Implementary/Data/Ids/EAniFramesEventId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// The name under which animations fire one event.
class FramEvent : public engine::Ref, public RecordFactory<FramEvent, EAniFramesEventId> {
 public:
  explicit FramEvent(EAniFramesEventId id) : id_(id) {}

  void Read(RowReader& row);

  EAniFramesEventId id() const { return id_; }
  const std::string& frame_name() const { return frame_name_; }

  FramEvent& set_frame_name(std::string value) {
    frame_name_ = std::move(value);
    return *this;
  }

 private:
  EAniFramesEventId id_;
  std::string frame_name_;
};

// Turns the names of animation events into ids.
class FramesEventTbl : public StaticTable<FramEvent, EAniFramesEventId> {
 public:
  static FramesEventTbl& SharedFramesEventTbl();

  const FramEvent* frame_event(EAniFramesEventId id) const { return Find(id); }
  const Rows& frames_events() const { return rows(); }

  EAniFramesEventId frame_event_id(const std::string& name) const;
};
