/*
 * Fills a dress-up rule from its table row and picks out rules by type; the three keys have no
 * fallback, so a row that lacks one is skipped.
 */
#include "Classes/Implementary/Data/Static/SpineFormationTbl.h"

void SpineFormation::Read(RowReader& row) {
  set_type(row.Enum<ESpineFormationSubType>("Type"));
  set_slot_name(row.Text("Slot"));
  set_attachment_name(row.Text("Attachment"));
}

SpineFormationTbl& SpineFormationTbl::SharedSpineFormationTbl() {
  static SpineFormationTbl table;
  return table;
}

void SpineFormationTbl::GetSubTypeFormations(ESpineFormationSubType type,
                                             std::vector<const SpineFormation*>& out) const {
  Collect([type](const SpineFormation& rule) { return rule.type() == type; }, out);
}
