/*
 * Answers queries over a record's event rows, where position 0 is the event id and the parameters
 * follow. Queries for one row go through FindEvent, which stops at the first match, while those
 * for all rows go through EventsOf, which copies every match in stored order. Both carry the
 * caller's source location down to the checks, so a log entry points at the query and not at a
 * shared helper.
 */
#include "Classes/Implementary/Data/Static/StaticEvent.h"

#include <algorithm>
#include <source_location>

#include "Classes/Implementary/Data/Static/ListCells.h"

namespace {

// A malformed row is logged by the place of the query that asked.
bool HasId(const StaticEvent::Event& event, int id, std::source_location where) {
  // The emptiness check must come first, as front() on an empty vector is undefined. An empty row
  // therefore matches no id.
  return engine::Verify(!event.empty(), {}, where) && event.front() == id;
}

void AppendFrom(const StaticEvent::Event& event, EGameProcessParmIndex index, std::vector<int>& out,
                std::source_location where) {
  // Row {7, 40, 50} from position 1 appends 40 and 50. Position 3 is already past the end, so it
  // is logged and nothing is appended.
  if (!engine::Verify(ToInt(index) >= 0 && ToInt(index) < SizeOf(event), {}, where)) return;
  out.insert(out.end(), event.begin() + ToInt(index), event.end());
}

}  // namespace

// New rows go after those present, so a query that takes the first row of an id still answers from
// the earlier one. The argument must not be this record's own list, since a vector cannot insert a
// range of itself.
void StaticEvent::add_fsm_events(const std::vector<Event>& events) {
  fsm_events_.insert(fsm_events_.end(), events.begin(), events.end());
}

int StaticEvent::fsm_event_id(int index) const { return ItemAt(ItemAt(fsm_events_, index), 0); }

int StaticEvent::GetEventParmsSize(int id) const {
  const Event* event = FindEvent(id);
  return event ? SizeOf(*event) : 0;
}

// A stored -1 looks the same as a missing event; ExistEventId tells them apart.
int StaticEvent::GetEventParm(int id, EGameProcessParmIndex index) const {
  const Event* event = FindEvent(id);
  return event ? ItemAt(*event, index) : -1;
}

StaticEvent::Event StaticEvent::GetEventsParms(int id) const {
  const Event* event = FindEvent(id);
  if (!event) return {};
  // A row with an id and no parameters fails this check but is still returned.
  engine::Verify(event->size() > 1);
  return *event;
}

std::vector<int> StaticEvent::GetEventsParmsFromStart(int id, EGameProcessParmIndex index) const {
  std::vector<int> parameters;
  GetEventsParmsFromStart(id, index, parameters);
  return parameters;
}

// Appends without clearing, so a caller can gather the parameters of several ids in one vector.
void StaticEvent::GetEventsParmsFromStart(int id, EGameProcessParmIndex index, std::vector<int>& out) const {
  if (const Event* event = FindEvent(id)) AppendFrom(*event, index, out, std::source_location::current());
}

engine::Vec2 StaticEvent::GetEventParmForVec2(int id) const {
  const Event* event = FindEvent(id);
  // The same answer as a row whose two parameters are 0.
  if (!event) return {0, 0};
  return {ItemAt(*event, EGameProcessParmIndex::kFirst), ItemAt(*event, EGameProcessParmIndex::kSecond)};
}

std::vector<StaticEvent::Event> StaticEvent::GetEvents(int id) const {
  return EventsOf(id, std::source_location::current());
}

std::vector<int> StaticEvent::GetEventsParm(int id, EGameProcessParmIndex index) const {
  return ParmsOf(id, index, std::source_location::current());
}

bool StaticEvent::ExistEventParm(int id, EGameProcessParmIndex index, int value) const {
  return std::ranges::count(ParmsOf(id, index, std::source_location::current()), value) > 0;
}

// Searches from the position to the end of each row: in {7, 4, 5, 6} from position 2, the value 6
// is found and 4 is not.
bool StaticEvent::ExistEventParmBeginWithIndex(int id, EGameProcessParmIndex index, int value) const {
  std::vector<int> parameters;
  const std::source_location where = std::source_location::current();
  for (const Event& event : EventsOf(id, where)) AppendFrom(event, index, parameters, where);
  return std::ranges::count(parameters, value) > 0;
}

// The pointer leads into fsm_events_ and is void once add_fsm_events makes the vector grow, so use
// it at once and do not store it.
const StaticEvent::Event* StaticEvent::FindEvent(int id, std::source_location where) const {
  const auto found = std::ranges::find_if(fsm_events_, [&](const Event& event) { return HasId(event, id, where); });
  return found == fsm_events_.end() ? nullptr : &*found;
}

std::vector<StaticEvent::Event> StaticEvent::EventsOf(int id, std::source_location where) const {
  std::vector<Event> events;
  std::ranges::copy_if(fsm_events_, std::back_inserter(events),
                       [&](const Event& event) { return HasId(event, id, where); });
  return events;
}

// Gives one value per matching row: rows {7, 1}, {8, 2} and {7, 3} asked for id 7 at position 1
// give 1 and 3.
std::vector<int> StaticEvent::ParmsOf(int id, EGameProcessParmIndex index, std::source_location where) const {
  std::vector<int> parameters;
  for (const Event& event : EventsOf(id, where)) parameters.push_back(ItemAt(event, index, where));
  return parameters;
}
