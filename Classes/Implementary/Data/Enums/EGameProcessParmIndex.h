#pragma once

// The place of a parameter in an event row, whose item 0 is the event id.
enum class EGameProcessParmIndex : int {
  kFirst = 1,
  kSecond = 2,
  kThird = 3,
};
