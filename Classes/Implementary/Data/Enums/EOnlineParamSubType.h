#pragma once

// The value type of an online parameter.
enum class EOnlineParamSubType : int {
  kString = 0,
  kInt = 1,
  kBool = 2,
  kFloat = 3,
  kTable = 4,  // A JSON text in the form of a table file.
};
