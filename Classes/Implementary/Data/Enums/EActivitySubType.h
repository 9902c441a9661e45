#pragma once

// What a goods or rank event counts. A party holds the id of its map here instead.
enum class EActivitySubType : int {
  kNone = 0,
  kCombo = 1,
  kCustomer = 2,
  kDish = 3,
  kDrink = 4,
};
