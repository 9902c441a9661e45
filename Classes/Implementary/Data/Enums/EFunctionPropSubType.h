#pragma once

// When a booster is used.
enum class EFunctionPropSubType : int {
  kRevive = 0,  // After a failed level.
  kAttach = 1,  // Chosen before a level.
  kMoment = 2,  // Tapped during a level.
  kEnergy = 3,
};
