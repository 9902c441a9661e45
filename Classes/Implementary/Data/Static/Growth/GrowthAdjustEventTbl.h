/*
 * Ties attribution event codes to player features. An event is a GrowthFeatureFilter with a code
 * added, so its feature and wanted parameter values come from the base. Several rows may share a
 * feature, which is why CheckAdjustEvents fills a list and does not return a single row.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthFeatureFilter.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// An event that is sent to the attribution service.
class GrowthAdjustEvent : public GrowthFeatureFilter, public RecordFactory<GrowthAdjustEvent> {
 public:
  using GrowthFeatureFilter::GrowthFeatureFilter;

  // Reads the filter's cells too, so a caller needs no separate call for the base.
  void Read(RowReader& row);

  const std::string& adjust_event_code() const { return adjust_event_code_; }

  void set_adjust_event_code(std::string value) { adjust_event_code_ = std::move(value); }

 private:
  std::string adjust_event_code_;
};

// The attribution events.
class GrowthAdjustEventTbl : public StaticTable<GrowthAdjustEvent> {
 public:
  static GrowthAdjustEventTbl& SharedGrowthAdjustEventTbl();

  const GrowthAdjustEvent* growth_adjust_event(int id) const { return Find(id); }
  const Rows& growth_adjust_events() const { return rows(); }
  int growth_adjust_events_size() const { return size(); }

  // Appends the feature's events.
  void CheckAdjustEvents(EGrowthFeatureId feature, std::vector<const GrowthAdjustEvent*>& out) const;
};
