/*
 * Ties a good to its static row and finds its economy entry through the row's shop item; the row
 * is read unchecked, so Init must have succeeded first.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/GoodInfo.h"

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"
#include "Engine/Base/Log.h"

GoodInfo* GoodInfo::Create(int id) { return CreateInfo<GoodInfo>(id); }

bool GoodInfo::Init(int id) {
  static_good_ = StaticGoodTbl::SharedStaticGoodTbl().static_good(id);
  return engine::Verify(static_good_, "static_good_ is null !");
}

EGameEconomyId GoodInfo::GetGoodEconomyId() const { return EconomyIdOf(static_good_->shop_item_id()); }
