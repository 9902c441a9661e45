/*
 * Reads a dish record from its row and finds a dish's display name by type. The name itself lives
 * in GameStringTbl; the dish only carries its string id.
 */
#include "Classes/Implementary/Data/Static/StaticMainFoodTbl.h"

#include "Classes/Implementary/Data/Static/GameStringTbl.h"

void StaticMainFood::Read(RowReader& row) {
  set_sub_type(row.Enum<EMainFoodSubType>("Type"));
  set_chapter_id(row.Int("ChapterID"));
  set_party5_chapter_id(row.Int("Party5ChapterID"));
  set_party5e_chapter_id(row.Int("Party5eChapterID"));
  set_party9_chapter_id(row.Int("Party9ChapterID"));
  set_replace_id(row.Int("ReplaceID"));
  set_name_id(row.Enum<EStringId>("NameID"));
  base_food_ids_ = row.List<int>("BaseFoodIds");
  set_level_src_num(row.Int("LevelSrcNum"));
}

StaticMainFoodTbl& StaticMainFoodTbl::SharedStaticMainFoodTbl() {
  static StaticMainFoodTbl table;
  return table;
}

std::string StaticMainFoodTbl::GetFoodName(EMainFoodSubType type) const {
  // Several dishes may share a type, and the search settles for the first match. Its result is
  // null when there is none, which the next line turns into an empty string.
  const StaticMainFood* dish = FindIf([type](const StaticMainFood& row) { return row.sub_type() == type; });
  return dish ? GameStringTbl::SharedGameStringTbl().str(dish->name_id()) : "";
}
