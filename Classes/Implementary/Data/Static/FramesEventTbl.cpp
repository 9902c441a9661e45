#include "Classes/Implementary/Data/Static/FramesEventTbl.h"

void FramEvent::Read(RowReader& row) { set_frame_name(row.Text("FrameName")); }

FramesEventTbl& FramesEventTbl::SharedFramesEventTbl() {
  static FramesEventTbl table;
  return table;
}

EAniFramesEventId FramesEventTbl::frame_event_id(const std::string& name) const {
  const FramEvent* event = FindIf([&](const FramEvent& row) { return row.frame_name() == name; });
  return event ? event->id() : EAniFramesEventId::kNone;
}
