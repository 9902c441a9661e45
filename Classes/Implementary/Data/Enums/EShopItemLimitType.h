#pragma once

// How the unlock of a shop item is paid.
enum class EShopItemLimitType : int {
  kNone = 0,
  kByUnlockType = 1,
  kPackage = 2,     // The whole price of its economy entry, once.
  kRepeatable = 3,  // The whole price every time.
};
