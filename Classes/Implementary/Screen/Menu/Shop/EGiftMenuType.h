#pragma once

// Whose offer the gift popup shows.
enum class EGiftMenuType : int {
  kBeginner = 0,
  kActivity = 1,
};
