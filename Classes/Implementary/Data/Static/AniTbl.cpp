/*
 * Fills an animation record from its table row, holds the one shared table, and can remove the
 * rows' files from the engine's rig cache.
 */
#include "Classes/Implementary/Data/Static/AniTbl.h"

#include "Engine/Animation/RigCache.h"

void Ani::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_type(row.Enum<EAniType>("Type"));
  set_ani_file_path(row.Text("AniFilePath"));
  set_ani_file_name(row.Text("AniFileName"));
  set_ani_name(row.Text("AniName"));
}

AniTbl& AniTbl::SharedAniTbl() {
  static AniTbl table;
  return table;
}

void AniTbl::RemoveAllAniFiles() const {
  for (const auto& [id, row] : rows()) engine::RigCache::Shared().Remove(row->ani_file_path());
}
