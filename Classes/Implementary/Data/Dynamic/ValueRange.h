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
  // The value under a slider's ball, as the editors' sliders read it: in single precision, truncated toward zero,
  // so that 53 % of 0..100 is 52.
  int at_percent(int percent) const {
    return min + static_cast<int>(static_cast<float>(max - min) * (static_cast<float>(percent) / 100));
  }
  std::string to_string() const { return "(" + std::to_string(min) + ", " + std::to_string(max) + ")"; }

  bool operator==(const ValueRange&) const = default;
};
