#pragma once

// The moments at which a lively prop hears of its hit: from its own animation, from the monster's, or from another
// prop.
enum class EGamePropOnHitTimeType : int {
  kPropStart = 1,
  kPropSign = 2,
  kPropEnd = 3,
  kMonsterStart = 4,
  kMonsterSign = 5,
  kMonsterEnd = 6,
  kForced = 7,
};
