#pragma once

#include <string>

// A closed range of integers.
struct ValueRange {
  static constexpr int kOpen = -1;

  int min = 0;
  int max = 0;

  // An open side lets every value pass.
  bool contain(int value) const { return (min == kOpen || value >= min) && (max == kOpen || value <= max); }
  // Here an open side counts as the plain number -1.
  int restrain(int value) const { return value < min ? min : (value > max ? max : value); }
  std::string to_string() const { return "(" + std::to_string(min) + ", " + std::to_string(max) + ")"; }

  bool operator==(const ValueRange&) const = default;
};
