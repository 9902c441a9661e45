#pragma once

// The kind of a store product.
enum class EPurchaseSubType : int {
  kShop = 0,
  kGift = 1,
  kDiscount = 2,
  kActivity = 3,
  kPiggy = 5,
  kRemoveAds = 6,
  kWeekSubscription = 7,
  kMonthSubscription = 8,
  kYearSubscription = 9,
};
