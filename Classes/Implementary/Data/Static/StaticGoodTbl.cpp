/*
 * Fills a StaticGood from one table row, cell by cell, and creates the shared goods table the
 * first time it is asked for.
 */
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"

void StaticGood::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_trigger_rect(row.Rect("Trigger"));
  ani_ids_ = row.List<EAniId>("AniID");
  sound_ids_ = row.List<EAudioId>("SoundID");
  set_random_id(row.Enum<EGameRandomId>("RandomID"));
  set_shop_item_id(row.Enum<EShopItemId>("ShopItemID"));
  set_mission_id(row.Int("MissionID"));
  add_fsm_events(row.Rows<int>("EventsParm"));
}

StaticGoodTbl& StaticGoodTbl::SharedStaticGoodTbl() {
  static StaticGoodTbl table;
  return table;
}
