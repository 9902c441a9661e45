/*
 * Fills a cake level from its table row and finds a level by its number.
 */
#include "Classes/Implementary/Data/Static/CakeGradeTbl.h"

#include "Engine/Base/Log.h"

void CakeGrade::Read(RowReader& row) {
  set_get(row.Int("Get"));
  set_max(row.Int("Max"));
  set_reward_duration(row.Int("RewardDuration"));
  set_economy_id(row.Enum<EGameEconomyId>("EconomyID"));
}

CakeGradeTbl& CakeGradeTbl::SharedCakeGradeTbl() {
  static CakeGradeTbl table;
  return table;
}

const CakeGrade* CakeGradeTbl::cake_grade(int level) const {
  // Levels count from 1, so 0 would name no row.
  engine::Verify(level != 0);
  return Find(level);
}
