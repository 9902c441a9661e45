#pragma once

#include <source_location>
#include <vector>

#include "Classes/Implementary/Data/Enums/EGameProcessParmIndex.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

// The base of static records that can carry state-machine events. Each event is a row of numbers: the event id, then
// its parameters. An id may have several rows; a query that wants one takes the first.
class StaticEvent : public engine::Ref {
 public:
  using Event = std::vector<int>;

  const std::vector<Event>& fsm_events() const { return fsm_events_; }
  void add_fsm_events(const std::vector<Event>& events);
  int fsm_events_size() const { return static_cast<int>(fsm_events_.size()); }
  int fsm_event_id(int index) const;

  bool ExistEventId(int id) const { return FindEvent(id) != nullptr; }
  // Counts the id too; 0 without the event.
  int GetEventParmsSize(int id) const;
  // -1 without the event.
  int GetEventParm(int id, EGameProcessParmIndex index) const;
  // The whole row, id included.
  Event GetEventsParms(int id) const;
  std::vector<int> GetEventsParmsFromStart(int id, EGameProcessParmIndex index) const;
  void GetEventsParmsFromStart(int id, EGameProcessParmIndex index, std::vector<int>& out) const;
  // The first two parameters.
  engine::Vec2 GetEventParmForVec2(int id) const;

  // These look at every row of the id.
  std::vector<Event> GetEvents(int id) const;
  std::vector<int> GetEventsParm(int id, EGameProcessParmIndex index) const;
  bool ExistEventParm(int id, EGameProcessParmIndex index, int value) const;
  bool ExistEventParmBeginWithIndex(int id, EGameProcessParmIndex index, int value) const;

 private:
  // These name the query that called them when a row is malformed.
  const Event* FindEvent(int id, std::source_location where = std::source_location::current()) const;
  std::vector<Event> EventsOf(int id, std::source_location where) const;
  std::vector<int> ParmsOf(int id, EGameProcessParmIndex index, std::source_location where) const;

  std::vector<Event> fsm_events_;
};
