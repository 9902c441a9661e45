#pragma once

// Which class plays a field prop.
enum class EPropSubType : int {
  kNone = 0,
  kLively = 1,
  kCells = 2,
  kAll = 3,  // Not in a row: selects every prop of the collection.
};
