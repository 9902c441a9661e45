#pragma once

// The value type of a stored record.
enum class ERecordType : int {
  kBool = 0,
  kInt = 1,
  kFloat = 2,
  kString = 3,
  kNone = 5,
};
