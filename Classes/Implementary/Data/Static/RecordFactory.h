#pragma once

#include "Engine/Base/Ref.h"

// Gives a record class its `Create(id)`: a new record of the row's id, auto-released, so that the table's map holds
// the only lasting count. Every table makes its rows through it.
template <class Record, class Id = int>
class RecordFactory {
 public:
  static Record* Create(Id id) { return engine::Make<Record>(id); }
};
