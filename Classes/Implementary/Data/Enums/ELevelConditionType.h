#pragma once

// The mishaps that fail a level: a guest left unserved, the dustbin used, a food burnt, a wrong food submitted, and
// their combinations.
enum class ELevelConditionType : int {
  kNone = 0,
  kGuest = 1,
  kDustbin = 2,
  kFood = 3,
  kFoodGuest = 4,
  kDustbinGuest = 5,
  kDustbinFood = 6,
  kDustbinFoodGuest = 7,
  kSubmit = 8,
  kSubmitGuest = 9,
  kSubmitDustbin = 10,
  kSubmitFood = 11,
  kSubmitGuestFood = 12,
  kSubmitGuestDustbin = 13,
  kSubmitDustbinFood = 14,
};
