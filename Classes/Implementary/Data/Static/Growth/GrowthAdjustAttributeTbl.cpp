/*
 * Fills the campaign rows from their Code and LabelId cells, and finds a row by its campaign code.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthAdjustAttributeTbl.h"

void GrowthAdjustAttribute::Read(RowReader& row) {
  set_code(row.Text("Code"));
  set_label_id(row.Int("LabelId"));
}

GrowthAdjustAttributeTbl& GrowthAdjustAttributeTbl::SharedGrowthAdjustAttributeTbl() {
  static GrowthAdjustAttributeTbl table;
  return table;
}

// Compares whole strings, so a code that differs only in case does not match.
const GrowthAdjustAttribute* GrowthAdjustAttributeTbl::growth_adjust_attribute(const std::string& code) const {
  return FindIf([&](const GrowthAdjustAttribute& row) { return row.code() == code; });
}
