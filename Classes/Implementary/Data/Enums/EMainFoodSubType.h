#pragma once

// A group of dishes for chapter tasks; the groups are the dish table's own.
enum class EMainFoodSubType : int {
  kNone = 0,
};
