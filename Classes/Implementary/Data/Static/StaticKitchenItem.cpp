/*
 * Fills the part of a record that machines and ingredients share from one table row.
 */
#include "Classes/Implementary/Data/Static/StaticKitchenItem.h"

#include "Classes/Implementary/Data/Static/UnlockLevel.h"

void StaticKitchenItem::Read(RowReader& row) {
  set_chapter_id(row.Int("ChapterID"));
  set_party5_chapter_id(row.Int("Party5ChapterID"));
  set_party5e_chapter_id(row.Int("Party5eChapterID"));
  set_party9_chapter_id(row.Int("Party9ChapterID"));
  set_name_id(row.Enum<EStringId>("NameID"));
  // Only the main-line level passes through UnlockLevel; both party levels are stored just as the
  // row gives them.
  set_condition_level_id(UnlockLevel(row.Int("ConditionLevelID")));
  set_party5_condition_level_id(row.Int("Party5ConditionLevelID"));
  set_party9_condition_level_id(row.Int("Party9ConditionLevelID"));
  get_exp_ = row.List<int>("GetExp");
  shop_item_ids_ = row.List<EShopItemId>("ShopItemIds");
}
