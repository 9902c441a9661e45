/*
 * Reads the price and payout of one economy row as packages and weighs either of them in coins. An
 * entry keeps no state beyond the pointer to its row, so Init must have found the row before a
 * getter is used.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EEconomySubType.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"
#include "Engine/Base/Log.h"

namespace {

// Coins win outright: 500 coins with 3 gems are worth 500. Without coins, 3 gems at 100 coins each
// are worth 300. Negative gems count as 0, crystals are ignored, and a fraction of a coin is cut
// off.
int WorthInCoins(const WealthPackage& amount) {
  if (amount.coins > 0) return amount.coins;
  return static_cast<int>(static_cast<float>(std::max(amount.gems, 0)) * User().GetEconomyList().value_ratio());
}

}  // namespace

EconomyInfo* EconomyInfo::Create(EGameEconomyId id) { return CreateInfo<EconomyInfo>(static_cast<int>(id)); }

bool EconomyInfo::Init(int id) {
  static_economy_ = StaticEconomyTbl::SharedStaticEconomyTbl().static_economy(static_cast<EGameEconomyId>(id));
  // Made without its row, the entry would read every price and payout through a null row: it is not made at all.
  return engine::Verify(static_economy_, "coin_data_ is null !");
}

WealthPackage EconomyInfo::GetPrice() const {
  return {static_economy_->consume_coin(), static_economy_->consume_gem(), static_economy_->consume_crystal()};
}
WealthPackage EconomyInfo::GetPayout() const {
  return {static_economy_->produce_coin(), static_economy_->produce_gem(), static_economy_->produce_crystal()};
}

int EconomyInfo::GetConsumeValue() const { return WorthInCoins(GetPrice()); }
int EconomyInfo::GetProduceValue() const { return WorthInCoins(GetPayout()); }

bool EconomyInfo::IsRepeatConsume() const {
  return static_economy_->type() == EEconomySubType::kRepeatCoin ||
         static_economy_->type() == EEconomySubType::kRepeatGem;
}
