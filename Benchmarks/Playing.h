#pragma once

#include <fmt/core.h>

#include <cstdlib>

#include "Tests/Driver/Driver.h"

// What the benchmarks that play the real game share.

// The kitchen with the most machines, with all of them open.
constexpr int kBusiestLevel = 321;

// A benchmark that cannot reach what it measures says why and stops: a figure of something else would mislead.
[[noreturn]] inline void GiveUp(const Driver& driver) {
  fmt::print(stderr, "{}\n", driver.error());
  std::exit(EXIT_FAILURE);
}
