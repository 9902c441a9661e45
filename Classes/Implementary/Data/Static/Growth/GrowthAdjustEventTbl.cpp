/*
 * Reads an event as a feature filter plus a code, and gathers the events of one feature.
 */
#include "Classes/Implementary/Data/Static/Growth/GrowthAdjustEventTbl.h"

void GrowthAdjustEvent::Read(RowReader& row) {
  // The qualifier is needed: this Read hides the base's, so a bare call would recurse.
  GrowthFeatureFilter::Read(row);
  set_adjust_event_code(row.Text("AdjustEventCode"));
}

GrowthAdjustEventTbl& GrowthAdjustEventTbl::SharedGrowthAdjustEventTbl() {
  static GrowthAdjustEventTbl table;
  return table;
}

void GrowthAdjustEventTbl::CheckAdjustEvents(EGrowthFeatureId feature,
                                             std::vector<const GrowthAdjustEvent*>& out) const {
  Collect([feature](const GrowthAdjustEvent& row) { return row.feature_id() == feature; }, out);
}
