/*
 * Answers from the system clocks until Set stores a time, and from then on from two stored values
 * that Advance moves together.
 */
#include "Engine/Base/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

std::optional<int64_t> set_microseconds;
double advanced_seconds = 0;

}  // namespace

std::time_t Clock::Now() { return NowMilliseconds() / 1000; }

int64_t Clock::NowMilliseconds() {
  if (set_microseconds) return *set_microseconds / 1000;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
}

double Clock::SteadySeconds() {
  // Counts only what Advance has added: a second Set moves the date but leaves this sum alone, so
  // spans stay correct.
  if (set_microseconds) return advanced_seconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::tm Clock::LocalTime(std::time_t time) {
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}

std::tm Clock::UtcTime(std::time_t time) {
  std::tm fields{};
  gmtime_r(&time, &fields);
  return fields;
}

void Clock::Set(std::time_t time) { set_microseconds = time * kMicrosecondsPerSecond; }

// The date moves by whole microseconds, rounded to the nearest: a step of 1/60 second adds 16667.
void Clock::Advance(double seconds) {
  if (!set_microseconds) return;
  *set_microseconds += std::llround(seconds * kMicrosecondsPerSecond);
  advanced_seconds += seconds;
}

}  // namespace engine
