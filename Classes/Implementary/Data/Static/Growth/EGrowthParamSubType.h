#pragma once

// How a parameter's value is reported.
enum class EGrowthParamSubType : int {
  kIndex = 0,
  kExtension = 1,
  kExhaustivity = 2,  // Has too many values to be part of an event's flat text.
};
