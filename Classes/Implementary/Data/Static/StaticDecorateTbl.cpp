/*
 * Loads decorations from table rows and holds the one shared table of them.
 */
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"

#include "Classes/Implementary/Data/Static/UnlockLevel.h"

void StaticDecorate::Read(RowReader& row) {
  set_chapter_id(row.Int("ChapterID"));
  set_index(row.Int("Index"));
  set_name_id(row.Enum<EStringId>("NameID"));
  // Converted once here, so condition_level_id() hands out the result of UnlockLevel and not the
  // number in the file.
  set_condition_level_id(UnlockLevel(row.Int("ConditionLevelID")));
  decorate_times_ = row.List<int>("DecorateTime");
  fee_buffs_ = row.List<int>("FeeBuff");
  get_exps_ = row.List<int>("GetExp");
  shop_item_ids_ = row.List<EShopItemId>("ShopItemIds");
  res_ids_ = row.List<EResId>("ResIds");
}

StaticDecorateTbl& StaticDecorateTbl::SharedStaticDecorateTbl() {
  static StaticDecorateTbl table;
  return table;
}
