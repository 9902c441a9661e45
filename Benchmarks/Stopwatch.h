#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

// The median milliseconds of two pieces of work. They take turns, so that both meet the same machine.
template <class First, class Second>
std::pair<double, double> TimeInTurns(int rounds, const First& first, const Second& second) {
  const auto time = [](const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> first_times;
  std::vector<double> second_times;
  for (int round = 0; round < rounds; ++round) {
    first_times.push_back(time(first));
    second_times.push_back(time(second));
  }
  std::ranges::sort(first_times);
  std::ranges::sort(second_times);
  return {first_times[rounds / 2], second_times[rounds / 2]};
}
