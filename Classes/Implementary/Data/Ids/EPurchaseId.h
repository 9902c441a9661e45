#pragma once

// The store products that the code treats apart. Lists and records hold product ids as plain numbers.
enum class EPurchaseId : int {
  kNone = 0,
  kHot = 3,
  kDiscount = 6,
  kSecondDiscount = 9,
  kNewPlayerGift = 11,
  kRemoveAds = 19,
};
