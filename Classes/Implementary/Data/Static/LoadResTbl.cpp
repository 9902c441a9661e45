/*
 * Fills loading items from table rows and turns an item's type into a fixed text label.
 */
#include "Classes/Implementary/Data/Static/LoadResTbl.h"

void LoadRes::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_type(row.Enum<ELoadResType>("Type"));
  set_file(row.Text("File"));
}

std::string LoadRes::res_type_name() const {
  switch (type_) {
    case ELoadResType::ELoadResType_Picture:
      return "texture";
    case ELoadResType::ELoadResType_Plist:
      return "plist";
    case ELoadResType::ELoadResType_ExportJson:
      return "armature";
    case ELoadResType::ELoadResType_Csb:
      return "layout";
    case ELoadResType::ELoadResType_Audio:
      return "audios";
    case ELoadResType::ELoadResType_Pictures:
      return "textures";
    default:
      // Takes any type without a case above, so a new enumerator is counted here until it gets its
      // own label.
      return "res";
  }
}

LoadResTbl& LoadResTbl::SharedLoadResTbl() {
  static LoadResTbl table;
  return table;
}
