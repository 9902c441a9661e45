/*
 * Loads the prop table from three JSON files, one after another, through one shared JSON parser
 * object.
 */
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"

StaticPropTbl& StaticPropTbl::SharedStaticPropTbl() {
  static StaticPropTbl table;
  return table;
}

bool StaticPropTbl::Load(const std::string& props_path, const std::string& handler_props_path,
                         const std::string& cell_props_path) {
  if (!CreateJson()) return false;
  // Each file's records are added before the next is parsed, because root() then belongs to the
  // new file.
  if (ParseJson(props_path)) props_.Add(root(), props_path);
  if (ParseJson(handler_props_path)) handler_props_.Add(root(), handler_props_path);
  if (ParseJson(cell_props_path)) cell_props_.Add(root(), cell_props_path);
  DestroyJson();
  // True even when a file did not parse; false only means that the parser could not be created.
  return true;
}

void StaticPropTbl::Clear() {
  props_.Clear();
  handler_props_.Clear();
  cell_props_.Clear();
}
