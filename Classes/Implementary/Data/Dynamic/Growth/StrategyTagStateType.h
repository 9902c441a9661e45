#pragma once

// What handling a strategy found.
enum class StrategyTagStateType : int {
  kDelay = 0,    // The window is open, but the trigger is not due.
  kRunning = 1,  // The solution ran.
  kInterval = 2,
};
