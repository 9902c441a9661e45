/*
 * Keeps the player's balances of coins, gems and crystals, along with the table entries that set
 * prices and payouts. Payouts go through Grant, which stops at the caps; payments go through Pay
 * or PayRepeatedly, which take the full price or nothing. These change the balance in memory, call
 * the coin listener when coins are involved and then write all three balances to the records.
 * UpdateUserCoin is the exception: it only sets the coins and the listener.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EWealthType.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Ids/EConstantID.h"
#include "Classes/Implementary/Data/Ids/EGameEconomyId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Log.h"

namespace {

using Currency = int WealthPackage::*;

// Grant and Pay loop over this table, so a currency left out of it would be neither paid out nor
// charged there.
constexpr Currency kCurrencies[] = {&WealthPackage::coins, &WealthPackage::gems, &WealthPackage::crystals};
// The limits themselves are not low: 2999 coins count as low, 3000 do not.
constexpr int kLowCoins = 3000;
constexpr int kLowGems = 20;
// The balances that part the buckets of the growth features' coin and gem tracks.
constexpr std::array kCoinTrackBounds = {500, 1000, 5000, 10000};
constexpr std::array kGemTrackBounds = {20, 50, 100, 200, 500};

// How many of the thresholds the balance is above.
template <size_t N>
int Bucket(int balance, const std::array<int, N>& thresholds) {
  // A balance equal to a threshold is not above it. For the coin track 1000 gives 1, 1001 gives 2
  // and 10001 gives 4.
  return CountOf(thresholds, [balance](int threshold) { return balance > threshold; });
}

// Reads the records and not the balance in memory. The second arguments are the defaults: the
// starting coins, and 0 for gems and crystals.
WealthPackage StoredBalance() {
  const GameRecordManager& records = Common::SharedRecord();
  return {records.GetRecord(ERecordId::kCoin, EconomyList::GetUserCoinDefault()), records.GetRecord(ERecordId::kGem, 0),
          records.GetRecord(ERecordId::kCrystal, 0)};
}

}  // namespace

bool EconomyList::Initialize() {
  ReadRecordUserEconomy();
  entries_.Fill(StaticEconomyTbl::SharedStaticEconomyTbl().static_economy_tbl(), "Initialize...economy_info is null !");
  value_ratio_ = static_cast<float>(ConstantValue(EConstantID::kCoinsPerGem));
  engine::Log("----c++-----EconomyList::Initialize");
  return true;
}

void EconomyList::Clear() {
  entries_.Clear();
  // The listener goes with the entries, while the balance stays as it is.
  on_coin_change_ = nullptr;
}

// Goes over the entries only. The balances have resets of their own below.
void EconomyList::Reset() { std::ranges::for_each(entries_, &EconomyInfo::Reset); }

bool EconomyList::IsUserCoinLow() const { return user_economy_.coins < kLowCoins; }
bool EconomyList::IsUserGemLow() const { return user_economy_.gems < kLowGems; }
int EconomyList::GetCurUserCoinTrack() const { return Bucket(user_economy_.coins, kCoinTrackBounds); }
int EconomyList::GetCurUserGemTrack() const { return Bucket(user_economy_.gems, kGemTrackBounds); }

int EconomyList::GetCoinLessGemCost(int cost) const {
  if (!IsCoinCostLess(cost)) return 0;
  const int coins_per_gem = static_cast<int>(value_ratio_);
  // Rounds the gap up to whole gems. With 1000 coins, a cost of 1250 and 100 coins to the gem, 249
  // / 100 + 1 gives 3; a gap of exactly 200 gives 199 / 100 + 1, which is 2. A rate of 0 or less
  // would break the division, so the answer is then 1.
  return coins_per_gem > 0 ? (cost - user_economy_.coins - 1) / coins_per_gem + 1 : 1;
}

bool EconomyList::IsCoinCostLessGemLess(int cost) const {
  // True when neither way is open: the coins fall short, and the gems do not cover the gap either.
  return IsCoinCostLess(cost) && user_economy_.gems < GetCoinLessGemCost(cost);
}

void EconomyList::ResetUserCoin() {
  user_economy_.coins = GetUserCoinDefault();
  // Only the coins have a listener, so the gem and crystal resets just save.
  HandleUserCoinChangeFunc();
  SetRecordUserEconomy();
}

void EconomyList::ResetUserGem() {
  user_economy_.gems = 0;
  SetRecordUserEconomy();
}

void EconomyList::ResetUserCrystal() {
  user_economy_.crystals = 0;
  SetRecordUserEconomy();
}

// Neither calls the new listener nor saves. A caller that wants either uses
// HandleUserCoinChangeFunc or SetRecordUserEconomy afterwards.
void EconomyList::UpdateUserCoin(int coins, CoinListener on_change) {
  user_economy_.coins = coins;
  on_coin_change_ = std::move(on_change);
}

void EconomyList::HandleUserCoinChangeFunc() { engine::Call(on_coin_change_, user_economy_.coins); }

EconomyInfo* EconomyList::GetEconomyInfoForIndex(int index) const { return entries_.Expect(index); }

WealthPackage EconomyList::GetEconomyConsumePackage(EGameEconomyId id) const {
  const EconomyInfo* entry = GetEconomyInfo(id);
  return entry ? entry->GetPrice() : WealthPackage{};
}

WealthPackage EconomyList::GetEconomyProducePackage(EGameEconomyId id) const {
  const EconomyInfo* entry = GetEconomyInfo(id);
  return entry ? entry->GetPayout() : WealthPackage{};
}

// Answers what was really added, which is less than the table's payout when a cap is reached.
WealthPackage EconomyList::EconomyProduce(EGameEconomyId id) { return Grant(GetEconomyProducePackage(id)); }

void EconomyList::EconomyForceProduce(const WealthPackage& package) { Grant(package); }

WealthPackage EconomyList::Grant(const WealthPackage& package) {
  WealthPackage added;
  bool any = false;
  for (const Currency currency : kCurrencies) {
    // Amounts of 0 or less are passed over, so a payout cannot lower a balance.
    if (package.*currency <= 0) continue;
    any = true;
    // A balance already above its cap (a restore of lost records sets it uncapped) is kept and granted nothing:
    // pulling it down to the cap would make a payout take from the player, and answer a negative amount.
    if (user_economy_.*currency >= kCap.*currency) continue;
    // Summed in 64 bits, where two large amounts cannot wrap round.
    const std::int64_t sum = std::int64_t{user_economy_.*currency} + package.*currency;
    // Only the room below the cap is filled: with a cap of 1000 and a balance of 950, a payout of
    // 100 adds 50 and reports 50.
    added.*currency = static_cast<int>(std::min<std::int64_t>(sum, kCap.*currency) - user_economy_.*currency);
    user_economy_.*currency += added.*currency;
  }
  // Depends on what the package offers, so the listener is called even when the cap let no coins
  // in.
  if (package.coins > 0) HandleUserCoinChangeFunc();
  if (any) SetRecordUserEconomy();
  return added;
}

bool EconomyList::Pay(const WealthPackage& price, WealthPackage& paid) {
  const auto is_short = [&](Currency currency) {
    return price.*currency > 0 && price.*currency > user_economy_.*currency;
  };
  // Every currency is tested before the first is taken. A price of 100 coins and 5 gems with only
  // 3 gems at hand leaves the coins untouched too.
  if (std::ranges::any_of(kCurrencies, is_short)) return false;
  for (const Currency currency : kCurrencies) {
    if (price.*currency <= 0) continue;
    user_economy_.*currency -= price.*currency;
    // The amounts come back negative, as changes to the balance: a price of 100 coins gives -100.
    // Currencies that were not charged keep what the caller had in them, and a refused payment
    // writes nothing.
    paid.*currency = -(price.*currency);
  }
  if (price.coins > 0) HandleUserCoinChangeFunc();
  SetRecordUserEconomy();
  return true;
}

bool EconomyList::PayRepeatedly(EGameEconomyId id, Currency currency, int count, WealthPackage& paid,
                                std::source_location where) {
  const EconomyInfo* entry = GetEconomyInfo(id);
  if (!engine::Verify(entry, {}, where)) return false;
  // Taken in 64 bits, where a large count would wrap round to a small or negative amount. A negative amount (a
  // negative price or count) is refused in every currency: taking it would pay the player for a payment.
  const std::int64_t amount = std::int64_t{entry->GetPrice().*currency} * count;
  // A payment in gems must take at least 1, while one of 0 coins or crystals goes through.
  const std::int64_t least = currency == &WealthPackage::gems ? 1 : 0;
  // An amount that passes is no larger than an int balance, so the casts below lose nothing. Three
  // times a price of 50 is refused at 149 coins.
  if (amount < least || amount > user_economy_.*currency) return false;
  user_economy_.*currency -= static_cast<int>(amount);
  paid.*currency = -static_cast<int>(amount);
  if (currency == &WealthPackage::coins) HandleUserCoinChangeFunc();
  SetRecordUserEconomy();
  return true;
}

bool EconomyList::EconomyConsume(EGameEconomyId id, WealthPackage& paid) {
  const EconomyInfo* entry = GetEconomyInfo(id);
  // Charges all the currencies of the entry together and once, whereas the methods below charge
  // one currency count times.
  return engine::Verify(entry) && Pay(entry->GetPrice(), paid);
}

bool EconomyList::EconomyConsumeForCoin(EGameEconomyId id, int count, WealthPackage& paid) {
  // The location is taken here, so a missing entry is reported against this method and not against
  // the shared helper.
  return PayRepeatedly(id, &WealthPackage::coins, count, paid, std::source_location::current());
}
bool EconomyList::EconomyConsumeForGem(EGameEconomyId id, int count, WealthPackage& paid) {
  return PayRepeatedly(id, &WealthPackage::gems, count, paid, std::source_location::current());
}
bool EconomyList::EconomyConsumeForCrystal(EGameEconomyId id, int count, WealthPackage& paid) {
  return PayRepeatedly(id, &WealthPackage::crystals, count, paid, std::source_location::current());
}

bool EconomyList::EconomyForceConsume(const WealthPackage& package) {
  // Only a currency that the package takes is tested against its balance, as a payment by id does: a coin balance
  // that has fallen below 0 would otherwise refuse every payment in gems, however many gems there are.
  WealthPackage paid;
  // Crystals are left at 0 in the price, so a package that names them is not charged for them.
  return Pay({.coins = package.coins, .gems = package.gems}, paid);
}

void EconomyList::SetRecordUserEconomy() const {
  GameRecordManager& records = Common::SharedRecord();
  // All three are written whichever one changed, so the records match the balance in memory after
  // each save.
  records.SetRecord(ERecordId::kCoin, user_economy_.coins);
  records.SetRecord(ERecordId::kGem, user_economy_.gems);
  records.SetRecord(ERecordId::kCrystal, user_economy_.crystals);
}

void EconomyList::ReadRecordUserEconomy() { user_economy_ = StoredBalance(); }
// Answers from the records, so coins set by UpdateUserCoin do not show here until they are saved.
int EconomyList::GetRecordUserEconomy(EWealthType type) const { return StoredBalance().amount(type); }

// Spending is progress too, so any other number counts.
bool EconomyList::CheckUserGemNeedDiscover(int remote_gems) const { return remote_gems != StoredBalance().gems; }

int EconomyList::GetFreeCoinsRewardMin() const { return GetEconomyProducePackage(EGameEconomyId::kFreeCoinsMin).coins; }
int EconomyList::GetFreeCoinsRewardMax() const { return GetEconomyProducePackage(EGameEconomyId::kFreeCoinsMax).coins; }
int EconomyList::GetFreeGemsRewardMin() const { return FreeGems(EGameEconomyId::kFreeGemsMin); }
int EconomyList::GetFreeGemsRewardMax() const { return FreeGems(EGameEconomyId::kFreeGemsMax); }

int EconomyList::FreeGems(EGameEconomyId bound) const {
  // Both gem bounds are multiplied by the same constant, which keeps their order while it is
  // positive: 2 gems in the row and a factor of 3 give 6. The coin bounds above come straight from
  // the table.
  return GetEconomyProducePackage(bound).gems * ConstantValue(EConstantID::kSubscriberFreeGemsFactor);
}
