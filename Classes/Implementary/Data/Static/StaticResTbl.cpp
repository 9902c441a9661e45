/*
 * Reads a picture's record and finds its companion picture in the same table.
 */
#include "Classes/Implementary/Data/Static/StaticResTbl.h"

void StaticRes::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_res_file(row.Text("File"));
  set_res_type(row.Int("Type"));
  set_relevancy_id(row.Enum<EResId>("RelevancyID"));
}

const StaticRes* StaticRes::relevancy_res() const {
  // Looked up on each call rather than in Read(), so a row may name a picture that is read after
  // it.
  return StaticResTbl::SharedStaticResTbl().static_res(relevancy_id_);
}

StaticResTbl& StaticResTbl::SharedStaticResTbl() {
  static StaticResTbl table;
  return table;
}
