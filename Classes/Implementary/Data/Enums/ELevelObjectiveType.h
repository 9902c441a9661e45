#pragma once

// What a level asks for.
enum class ELevelObjectiveType : int {
  kNone = 0,
  kTurnover = 1,  // Coins earned.
  kFee = 2,       // Orders served in good time.
  kFood = 3,      // Dishes served.
  kCombo = 4,     // Coins earned by combos.
};
