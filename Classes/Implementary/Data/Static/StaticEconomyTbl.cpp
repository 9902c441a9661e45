/*
 * Loads the coin and gem amounts of each economy record from its table row and holds the shared
 * table.
 */
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"

void StaticEconomy::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_type(row.Enum<EEconomySubType>("Type"));
  set_consume_coin(row.Int("ConsumeCoin"));
  set_produce_coin(row.Int("ProduceCoin"));
  set_consume_gem(row.Int("ConsumeGem"));
  set_produce_gem(row.Int("ProduceGem"));
}

StaticEconomyTbl& StaticEconomyTbl::SharedStaticEconomyTbl() {
  static StaticEconomyTbl table;
  return table;
}
