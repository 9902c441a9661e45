/*
 * Reads a map record from its row and finds a chapter's place within the map.
 */
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"

#include "Classes/Shared/Tools/Utils.h"

void StaticMap::Read(RowReader& row) {
  // Each setter returns the record, which lets the single values be set in one chain. The three
  // lists below have no setters and are assigned directly.
  set_sub_type(row.Enum<EMapSubType>("Type"))
      .set_name_id(row.Enum<EStringId>("MapNameID"))
      .set_icon_id(row.Enum<EResId>("IconID"))
      .set_bgm_id(row.Enum<EAudioId>("BGMID"))
      .set_view_id(row.Enum<EViewId>("ViewID"))
      .set_next_map_id(row.Int("NextMapID"))
      .set_open_limit(row.Int("OpenLimit"))
      .set_is_open(row.Bool("IsOpen"))
      .set_coin_icon_id(row.Enum<EResId>("CoinIconID"));
  chapter_ids_ = row.List<int>("ChapterIds");
  // The column is called OpenTips, but its texts are what open_date_start() and open_date_end()
  // return.
  open_date_ = row.Texts("OpenTips");
  ani_ids_ = row.List<EAniId>("AniIds");
}

int StaticMap::chapter_index(int chapter_id) const { return Utils::GetVectorElementIndex(chapter_ids_, chapter_id); }

StaticMapTbl& StaticMapTbl::SharedStaticMapTbl() {
  static StaticMapTbl table;
  return table;
}
