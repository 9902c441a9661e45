#pragma once

#include <optional>

class StaticActivity;

// When the events' lives are scheduled, by the device's local clock.

// The seconds since the latest scheduled start, which may be over by now; nothing when none applies today.
// `count_closed` lets events that are switched off keep their turn in a weekly rotation.
std::optional<int> SecondsSinceScheduledStart(const StaticActivity& activity, bool count_closed);

// The seconds until an event with a yearly date starts; 0 once that date has come this year, and for other events.
int SecondsUntilYearlyStart(const StaticActivity& activity);

// The days until a start that is still to come in this week or this month, or 0.
int DaysUntilNoticedStart(const StaticActivity& activity);

// The rotation slot, by which parties are also grouped.
int SlotOf(const StaticActivity& activity);
