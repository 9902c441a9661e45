/*
 * Fills player levels from table rows and looks them up by level.
 */
#include "Classes/Implementary/Data/Static/PlayerGradeTbl.h"

#include "Engine/Base/Log.h"

void PlayerGrade::Read(RowReader& row) {
  set_exp(row.Int("Exp"));
  set_economy_id(row.Enum<EGameEconomyId>("EconomyID"));
}

PlayerGradeTbl& PlayerGradeTbl::SharedPlayerGradeTbl() {
  static PlayerGradeTbl table;
  return table;
}

const PlayerGrade* PlayerGradeTbl::player_grade(int level) const {
  // Levels start at 1, so 0 is a caller's mistake.
  engine::Verify(level != 0);
  return Find(level);
}
