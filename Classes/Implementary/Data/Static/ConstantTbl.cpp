#include "Classes/Implementary/Data/Static/ConstantTbl.h"

void Constant::Read(RowReader& row) { set_value(row.Float("Value")); }

ConstantTbl& ConstantTbl::SharedConstantTbl() {
  static ConstantTbl table;
  return table;
}

float ConstantTbl::constant_value_float(EConstantID id) const {
  const Constant* record = Find(id);
  return record ? record->value() : 0;
}
