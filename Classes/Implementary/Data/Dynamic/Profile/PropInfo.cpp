/*
 * Ties a prop's used mark to its static row and finds the detail row of its kind: sub_type chooses
 * the table and sub_type_id the row in it.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/PropInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Enums/EPropSubType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticProp.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Engine/Base/Log.h"

PropInfo* PropInfo::Create(int id) { return CreateInfo<PropInfo>(id); }

// Fails when the table has no such id. The other methods read through static_prop_ without a
// check, so they need an Init that succeeded.
bool PropInfo::Init(int id) {
  static_prop_ = StaticPropTbl::SharedStaticPropTbl().static_prop(id);
  return engine::Verify(static_prop_);
}

const StaticHandlerProp* PropInfo::static_handler_prop() const {
  if (static_prop_->sub_type() != EPropSubType::kLively) return nullptr;
  return StaticPropTbl::SharedStaticPropTbl().static_handler_prop(static_prop_->sub_type_id());
}

const StaticCellProp* PropInfo::static_dressup_prop() const {
  if (static_prop_->sub_type() != EPropSubType::kCells) return nullptr;
  return StaticPropTbl::SharedStaticPropTbl().static_dressup_prop(static_prop_->sub_type_id());
}

EGameEconomyId PropInfo::GetPropEconomyId() const { return EconomyIdOf(static_prop_->shop_item_id()); }
