/*
 * Joins a booster's table row with what the player has of it. The number held is not kept here: it
 * is the stack of the shop item that the row names, so adding, spending and buying all go through
 * the shop item list. Only the unlock flag lives in the object, and the booster list stores it.
 * Init has to succeed before other methods are called, because they read the row without checking
 * it.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterSubType.h"
#include "Classes/Implementary/Data/Enums/EShopItemUnlockType.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Engine/Base/Log.h"

namespace {

// How the growth features tell which booster gems were spent on, in a level and in the shop.
struct GemSinks {
  EFunctionPropId booster;
  int playing;
  int shopping;
};

constexpr GemSinks kGemSinks[] = {
    {EFunctionPropId::kMomentCookFinish, 5, 17}, {EFunctionPropId::kNoCookFailed, 3, 15},
    {EFunctionPropId::kDoubleFoodIncome, 4, 16}, {EFunctionPropId::kSugar, 2, 14},
    {EFunctionPropId::kComboSlowly, 18, 20},     {EFunctionPropId::kSubmitFoodHelper, 19, 21},
};

// A booster without an entry gets -1 for both indexes, so a caller must test for that before using
// them; kSugar, for one, gives 2 in a level and 14 in the shop.
GemSinks GemSinksOf(const FunctionProp& prop) {
  const auto* sinks = std::ranges::find(kGemSinks, static_cast<EFunctionPropId>(prop.id()), &GemSinks::booster);
  return sinks == std::end(kGemSinks) ? GemSinks{EFunctionPropId::kNone, -1, -1} : *sinks;
}

}  // namespace

FunctionPropInfo* FunctionPropInfo::Create(int id) { return CreateInfo<FunctionPropInfo>(id); }

bool FunctionPropInfo::Init(int id) {
  function_prop_ = FunctionPropTbl::SharedFunctionPropTbl().function_prop(id);
  // Without its row the booster cannot go on to Reset, which reads the row's unlock level and first stock.
  if (!engine::Verify(function_prop_, "function_prop_ is null !")) return false;
  Reset();
  return true;
}

void FunctionPropInfo::Reset() {
  // A limit of 0 means there is no opening level to wait for. The flag is only ever raised here: a
  // booster with an opening level keeps whatever flag it had.
  if (function_prop_->level_id_limit() == 0) is_unlock_ = true;
  if (User().IsGame1stLogin() && function_prop_->default_num() > 0) AddProp(function_prop_->default_num());
}

ShopItemInfo* FunctionPropInfo::GetShopItemInfo() const {
  return User().GetShopItemList().shopitem_info(function_prop_->shop_item_id());
}

int FunctionPropInfo::GetStack() const {
  const ShopItemInfo* item = GetShopItemInfo();
  return item ? item->cur_stack() : 0;
}

// Without an opening level, or when is_business() holds, the booster is active at once. Otherwise
// a level that cannot be found leaves it inactive.
bool FunctionPropInfo::CheckActive() const {
  if (function_prop_->level_id_limit() == 0 || User().is_business()) return true;
  const LevelInfo* level = GetOpenLevel();
  return level && level->IsLevelOncePass();
}

bool FunctionPropInfo::Unlock() {
  // Also false for a booster already unlocked, so a repeated call changes nothing and saves
  // nothing.
  if (!CanUnlock()) return false;
  is_unlock_ = true;
  User().GetFunctionPropList().SavePropsInfo();
  return true;
}

bool FunctionPropInfo::UseProp() {
  const int units = IsEnergyProp() ? GetStack() : 1;
  // GetStack is 0 for a missing shop item as well as for an empty stack, so the test must come
  // first: it keeps a null item from reaching ConsumeStack.
  if (GetStack() <= 0 || !User().GetShopItemList().ConsumeStack(GetShopItemInfo(), units)) return false;
  if (IsEnergyProp()) {
    // Three units of 10 minutes give 10 * 3 * 60 = 1800 seconds. The units were read before the
    // stack was consumed; asking GetStack here would count only what is left.
    User().GetPlayerInfo().AddNoLimitEnergy(static_cast<float>(GetEnergyMinutes() * units * kSecondsPerMinute));
  } else {
    User().GetLevelList().RecordUsedPropId(*this);
    User().GetChapterWorkList().UpdateChapterWorkInfo(EChapterSubType::kPropUsed, function_prop_->id(), 1);
  }
  return true;
}

bool FunctionPropInfo::AddProp(int count) {
  return User().GetShopItemList().AddStackOnly(function_prop_->shop_item_id(), count);
}

bool FunctionPropInfo::BuyProp(int count) {
  const ShopItemInfo* item = GetShopItemInfo();
  // An item that is not unlocked by gems is refused before the shop is asked.
  return item && item->static_shop_item()->unlock_type() == EShopItemUnlockType::kGem &&
         User().GetShopItemList().UnlockForGem(item->id(), count, /*repeat=*/false);
}

bool FunctionPropInfo::RewardProp(int count) {
  if (!AddProp(count)) return false;
  // This spends the whole stack, including units held before the reward. Its result is not passed
  // on: the reward counts as given once the stack has grown.
  if (IsEnergyProp()) UseProp();
  return true;
}

LevelInfo* FunctionPropInfo::GetOpenLevel() const {
  return User().GetLevelList().level(function_prop_->level_id_limit());
}

std::string FunctionPropInfo::GetPropLevelOpenStr() const {
  const LevelInfo* level = GetOpenLevel();
  const ChapterInfo* chapter = level ? level->GetChapterInfo() : nullptr;
  // No level or no chapter gives an empty text, so the names below are read only from objects that
  // exist.
  if (!chapter) return {};
  return GameStringTbl::SharedGameStringTbl().sign2_str(EStringId::kBoosterOpensAt, chapter->GetChapterName(),
                                                        level->GetLevelName(), "#", "^");
}

bool FunctionPropInfo::IsEnergyProp() const { return function_prop_->is_energy_type(); }
int FunctionPropInfo::GetEnergyMinutes() const { return IsEnergyProp() ? function_prop_->buy_num() : 0; }

std::string FunctionPropInfo::GetEnergyTimeStr(int count) const {
  const int minutes = count * GetEnergyMinutes();
  // Other boosters have 0 minutes and so get an empty text whatever the count; 2 units of 15
  // minutes give 30 and the unit.
  return minutes == 0 ? "" : std::to_string(minutes) + GameText(EStringId::kUnitMinutes);
}

std::string FunctionPropInfo::GetBuyNumStr() const { return GameText(EStringId::kGetCount, function_prop_->buy_num()); }

std::string FunctionPropInfo::GetPropName() const {
  const ShopItemInfo* item = GetShopItemInfo();
  return item ? item->GetItemName() : "";
}

std::string FunctionPropInfo::GetPropDescribe() const { return function_prop_->describe(); }
int FunctionPropInfo::GetGemConsumePlayingFeatureParamIndex() const { return GemSinksOf(*function_prop_).playing; }
int FunctionPropInfo::GetGemConsumeShoppingFeatureParamIndex() const { return GemSinksOf(*function_prop_).shopping; }
