/*
 * Fills a guest character's record from the named cells of its row and holds the one shared table,
 * built on first use.
 */
#include "Classes/Implementary/Data/Static/StaticRoleTbl.h"

void StaticRole::Read(RowReader& row) {
  set_character_id(row.Int("CharacterID"));
  audio_ = row.List<EAudioId>("AudioIds");
  ani_ = row.List<EAniId>("AniIds");
  set_res_id(row.Enum<EResId>("ResID"));
  set_orientation_type(row.Enum<ERoleOrientationType>("OrientationType"));
}

StaticRoleTbl& StaticRoleTbl::SharedStaticRoleTbl() {
  static StaticRoleTbl table;
  return table;
}
