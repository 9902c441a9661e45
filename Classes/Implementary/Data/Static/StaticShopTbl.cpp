/*
 * Fills a shop item from its row and turns the ids it stores into a name and an icon through the
 * string and resource tables. Nothing is cached here, so each call asks those tables again.
 */
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"

#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"

void StaticShopItem::Read(RowReader& row) {
  set_obj_type(row.Enum<EGameObjectType>("ObjectType"));
  set_name_id(row.Enum<EStringId>("NameID"));
  set_obj_id(row.Int("ObjectID"));
  set_obj_index(row.Int("ObjectIndex"));
  set_obj_overlap(row.Int("ObjectOverlap"));
  set_unlock_type(row.Enum<EShopItemUnlockType>("UnlockType"));
  set_limit_type(row.Enum<EShopItemLimitType>("LimitType"));
  set_economy_id(row.Enum<EGameEconomyId>("EconomyID"));
  set_icon_tex_id(row.Enum<EResId>("IconID"));
}

const std::string& StaticShopItem::name_str() const { return GameStringTbl::SharedGameStringTbl().str(name_id_); }

const StaticRes* StaticShopItem::icon_static_res() const {
  // The zero value of EResId stands for no icon and is answered without asking the resource table,
  // so callers must be ready for null.
  return icon_tex_id_ == EResId{} ? nullptr : StaticResTbl::SharedStaticResTbl().static_res(icon_tex_id_);
}

StaticShopTbl& StaticShopTbl::SharedStaticShopTbl() {
  static StaticShopTbl table;
  return table;
}
