#pragma once

// What moves the player's levels-flow counter; the index into a grade's flow parameters.
enum class EUserLevelsFlowType : int {
  kPass = 0,
  kPassAgain = 1,
  kFail = 2,
  kFailAgain = 3,
  kQuit = 4,
  kQuitAgain = 5,
  kReviveProp = 6,
  kAttachProp = 7,
  kMainMomentProp = 8,
  kMomentProp = 9,
};
