/*
 * Answers short questions of the player model from the shared tables and the player's economy
 * list. Each function asks its source on every call and keeps nothing itself, so the tables and
 * the player must be ready before the first call.
 */
#include "Classes/Implementary/Data/Dynamic/Lookups.h"

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EShopItemId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

int ConstantValue(EConstantID id) { return ConstantTbl::SharedConstantTbl().constant_value(id); }

int TunedValue(EOnlineParamId remote, EConstantID fallback) {
  // The constant is read even when the remote value wins, as it is passed in as an argument.
  return OnlineParamTbl::SharedOnlineParamTbl().GetIntOr(remote, ConstantValue(fallback));
}

const StaticRes* PictureOf(EResId id) {
  // kNone is caught before the table is asked, so it is never looked up as a row.
  return id == EResId::kNone ? nullptr : StaticResTbl::SharedStaticResTbl().static_res(id);
}

const std::string& GameText(EStringId id) { return GameStringTbl::SharedGameStringTbl().str(id); }

std::string GameText(EStringId id, int value) { return GameText(id, std::to_string(value)); }

std::string GameText(EStringId id, std::string_view value) {
  return GameStringTbl::SharedGameStringTbl().sign_str(id, value, "#");
}

std::string NumberedText(EStringId id, std::string_view first, std::string_view second, std::string_view third) {
  // A copy, because GameText hands out a reference to the shared string and the markers are
  // replaced in place.
  std::string text = GameText(id);
  Utils::replaceSign3String(text, "#1", first, "#2", second, "#3", third);
  return text;
}

int GemPrice(EGameEconomyId id) { return User().GetEconomyList().GetEconomyConsumePackage(id).gems; }

EGameEconomyId EconomyIdOf(EShopItemId id) {
  const StaticShopItem* item = StaticShopTbl::SharedStaticShopTbl().static_shop_item(id);
  // An item with no row is reported by Verify and gives kNone, so callers must be ready for that
  // id.
  return engine::Verify(item) ? item->economy_id() : EGameEconomyId::kNone;
}
