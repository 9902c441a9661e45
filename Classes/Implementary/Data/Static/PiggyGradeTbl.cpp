/*
 * Fills a piggy-bank level from its table row and creates the shared table on first use.
 */
#include "Classes/Implementary/Data/Static/PiggyGradeTbl.h"

void PiggyGrade::Read(RowReader& row) {
  set_purchase_id(row.Int("PurchaseId"));
  set_level_gem(row.Int("LevelGem"));
  set_limit_gem(row.Int("LimitGem"));
}

PiggyGradeTbl& PiggyGradeTbl::SharedPiggyGradeTbl() {
  static PiggyGradeTbl table;
  return table;
}
