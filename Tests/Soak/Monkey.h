#pragma once

#include <random>
#include <string>

#include "Engine/Base/Geometry.h"

class Driver;

// A player who knows nothing of the game: taps what can be tapped and a good deal that cannot, drags, goes back,
// leaves and comes back, moves the clock either way and answers the host's requests at random. From one seed it
// does the same things in the same order, so that a failing round replays exactly.
class Monkey {
 public:
  Monkey(Driver& driver, uint32_t seed) : driver_(driver), random_(seed) {}

  // One random deed and the short wait after it.
  void Act();
  // What the last deed was, for the message of a failure.
  const std::string& last_deed() const { return last_deed_; }

 private:
  void TapSomething();
  void DragSomewhere();
  void LeaveAndComeBack();
  void MoveTheClock();
  void ChooseAnAnswer();
  engine::Vec2 AnyPoint();
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  Driver& driver_;
  std::mt19937 random_;
  std::string last_deed_;
};

// Taps the named widget if it is shown and a touch on its middle would reach it, and waits for what that opens.
bool TapIfOpen(Driver& driver, const char* name);

// Leads the running game back to the map, as a player who wants to get there would: quits a level, closes what is
// open, goes back. False when the map's buttons are still out of reach after that long.
bool ReturnToMap(Driver& driver, float seconds);

// The screen, and what stands between a touch and the map's buttons.
std::string WhereItStands();

// The wallet and the energy, "" when none is below zero.
std::string NegativeBalance();
