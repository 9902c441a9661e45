#pragma once

// How the orders of a running level pick their dishes. The scarce settings ask for dishes of the machines the player
// has developed least: kScarce3Of2 is three dishes, two of them from the weakest machine.
enum class EGameLevelDifficultType : int {
  kAtHand = 0,   // what already lies on the plates and under the producers
  kDefault = 1,  // the generated dishes
  kScarce1Of1 = 2,
  kScarce2Of1 = 3,
  kScarce2Of2 = 4,
  kScarce3Of1 = 5,
  kScarce3Of2 = 6,
  kScarce3Of3 = 7,
};
