#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The one source of date and time. It follows the device until it is set; from then on it moves only when told to,
// which makes a run repeatable.
class Clock {
 public:
  // Seconds and milliseconds since 1970, UTC.
  static std::time_t Now();
  static int64_t NowMilliseconds();
  // For measuring spans: never jumps when the date is changed.
  static double SteadySeconds();

  static std::tm LocalTime(std::time_t time = Now());
  static std::tm UtcTime(std::time_t time = Now());

  static void Set(std::time_t time);
  // Lets time pass on a clock that was set.
  static void Advance(double seconds);
};

}  // namespace engine
