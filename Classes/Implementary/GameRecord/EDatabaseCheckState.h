#pragma once

// How far the player's account is settled with the remote database.
enum class EDatabaseCheckState : int {
  kNull = 0,
  kConnecting = 1,
  kChecking = 2,
  kCheckingError = 3,
  kDiscoverData = 4,  // The remote copy is loaded and waits for the player's choice.
  kLoadingData = 5,
  kLoadingDataError = 6,
  kComplete = 7,  // Uploads are allowed.
};
