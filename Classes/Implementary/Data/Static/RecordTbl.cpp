/*
 * Fills stored-record descriptions from table rows and creates their shared table on first use.
 */
#include "Classes/Implementary/Data/Static/RecordTbl.h"

void Record::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_type(row.Enum<ERecordType>("Type"));
  set_allow_upload(row.Bool("AllowUpload"));
}

RecordTbl& RecordTbl::SharedRecordTbl() {
  static RecordTbl table;
  return table;
}
