#pragma once

// The kinds of step in the walkthrough of a new dish. kNone asks for the one that the kitchen calls for.
enum class EGameNewFoodTutorId : int {
  kNone = 0,
  kShowOrder = 1,
  kCookIngredient = 2,
  kCookTopping = 3,
  kCookAssembled = 4,
  kWaitForCooker = 5,
  kTakeBase = 6,
  kTakeCooked = 7,
  kAddTopping = 8,
  kTakeStoredTopping = 9,
  kStartProduct = 10,
  kWaitForProduct = 11,
  kServe = 12,
  kToppingHint = 13,
};
