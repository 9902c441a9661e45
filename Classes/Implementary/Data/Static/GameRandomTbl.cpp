#include "Classes/Implementary/Data/Static/GameRandomTbl.h"

#include "Engine/Base/Random.h"

void GameRandom::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_group_type(row.Enum<EGameRandomGroupType>("Group"));
  set_weight_min(row.Int("WeightMin"));
  set_weight_max(row.Int("WeightMax"));
  set_weight_consume(row.Int("WeightConsume"));
  set_weight_default(row.Int("WeightDefault"));
}

GameRandomTbl& GameRandomTbl::SharedGameRandomTbl() {
  static GameRandomTbl table;
  return table;
}
