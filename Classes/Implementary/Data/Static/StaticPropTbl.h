#pragma once

#include <string>

#include "Classes/Implementary/Data/Static/RecordMap.h"
#include "Classes/Implementary/Data/Static/StaticData.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"

// The field props and the two kinds of details behind them, from three files. No load stage reads this table.
class StaticPropTbl : public StaticData {
 public:
  static StaticPropTbl& SharedStaticPropTbl();

  // A file that is not JSON is skipped; the others still load.
  bool Load(const std::string& props_path, const std::string& handler_props_path, const std::string& cell_props_path);
  void Clear();

  const StaticProp* static_prop(int id) const { return props_.Find(id); }
  const StaticHandlerProp* static_handler_prop(int id) const { return handler_props_.Find(id); }
  const StaticCellProp* static_dressup_prop(int id) const { return cell_props_.Find(id); }
  const auto& static_props() const { return props_.rows(); }
  const auto& static_handler_props() const { return handler_props_.rows(); }
  const auto& static_dressup_props() const { return cell_props_.rows(); }

 private:
  RecordMap<StaticProp> props_;
  RecordMap<StaticHandlerProp> handler_props_{"ClassID"};
  RecordMap<StaticCellProp> cell_props_{"ClassID"};
};
