#pragma once

// A resource whose flows are reported.
enum class EResourceType : int {
  kNone = 0,
  kCoin = 1,
  kGem = 2,
  kExp = 3,
  kEnergy = 4,
  kProp = 5,
  kStuff = 6,
};
