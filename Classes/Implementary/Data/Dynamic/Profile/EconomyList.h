#pragma once

#include <functional>
#include <source_location>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/WealthPackage.h"

enum class EGameEconomyId : int;

// The wallet, and the economy entries that name every price and payout. Gems and crystals are global, but the coins
// are those of the map being played: entering a map replaces them, and each change is handed back to that map.
class EconomyList {
 public:
  using CoinListener = std::function<void(int coins)>;

  static constexpr WealthPackage kCap{.coins = 99'999'999, .gems = 999'999, .crystals = 9'999'999};

  bool Initialize();
  void Clear();
  // The entries have nothing to put back (see EconomyInfo::Reset); the balance is not theirs.
  void Reset();
  // The player model calls it every frame; nothing of the wallet runs on the clock.
  bool Tick(float /*seconds*/) { return true; }

  WealthPackage user_economy() const { return user_economy_; }
  // No cap, no listener and no save.
  void set_user_economy(const WealthPackage& balance) { user_economy_ = balance; }
  // The coins that one gem stands for.
  float value_ratio() const { return value_ratio_; }

  bool IsUserCoinFull() const { return user_economy_.coins >= kCap.coins; }
  bool IsUserGemFull() const { return user_economy_.gems >= kCap.gems; }
  bool IsUserCrystalFull() const { return user_economy_.crystals >= kCap.crystals; }
  bool IsUserCoinLow() const;
  bool IsUserGemLow() const;
  // The balance as a coarse bucket, for the growth features.
  int GetCurUserCoinTrack() const;
  int GetCurUserGemTrack() const;

  // A coin price that the coins do not cover takes them all, and gems for the rest.
  bool IsCoinCostLess(int cost) const { return user_economy_.coins < cost; }
  int GetCoinLessCoinCost(int cost) const { return IsCoinCostLess(cost) ? user_economy_.coins : 0; }
  int GetCoinLessGemCost(int cost) const;
  bool IsCoinCostLessGemLess(int cost) const;
  bool CanCoinCost(int cost) const { return !IsCoinCostLessGemLess(cost); }
  int CoinCost(int cost) const { return IsCoinCostLess(cost) ? user_economy_.coins : cost; }
  int GemCost(int cost) const { return GetCoinLessGemCost(cost); }

  static constexpr int GetUserCoinDefault() { return 100; }
  void ResetUserCoin();
  void ResetUserGem();
  void ResetUserCrystal();
  // Switches to a map's coins. Neither calls the listener nor saves.
  void UpdateUserCoin(int coins, CoinListener on_change);
  void HandleUserCoinChangeFunc();

  EconomyInfo* GetEconomyInfo(EGameEconomyId id) const { return GetEconomyInfo(static_cast<int>(id)); }
  EconomyInfo* GetEconomyInfo(int id) const { return entries_.Find(id); }
  EconomyInfo* GetEconomyInfoForIndex(int index) const;
  // All zero for an unknown entry.
  WealthPackage GetEconomyConsumePackage(EGameEconomyId id) const;
  WealthPackage GetEconomyProducePackage(EGameEconomyId id) const;

  // Payouts stop at the caps; the one by id answers what was really added.
  WealthPackage EconomyProduce(EGameEconomyId id);
  void EconomyForceProduce(const WealthPackage& package);
  // A payment takes all or nothing. What it takes goes into `paid`, negated; the other fields stay.
  bool EconomyConsume(EGameEconomyId id, WealthPackage& paid);
  bool EconomyConsumeForCoin(EGameEconomyId id, int count, WealthPackage& paid);
  // Refuses an entry that has no gem price.
  bool EconomyConsumeForGem(EGameEconomyId id, int count, WealthPackage& paid);
  bool EconomyConsumeForCrystal(EGameEconomyId id, int count, WealthPackage& paid);
  // Takes coins and gems only.
  bool EconomyForceConsume(const WealthPackage& package);

  void SetRecordUserEconomy() const;
  void ReadRecordUserEconomy();
  int GetRecordUserEconomy(EWealthType type) const;
  bool CheckUserGemNeedDiscover(int remote_gems) const;

  int GetFreeCoinsRewardMin() const;
  int GetFreeCoinsRewardMax() const;
  int GetFreeGemsRewardMin() const;
  int GetFreeGemsRewardMax() const;

 private:
  WealthPackage Grant(const WealthPackage& package);
  bool Pay(const WealthPackage& price, WealthPackage& paid);
  // `where` is the payment the caller offers, which a missing entry is told under.
  bool PayRepeatedly(EGameEconomyId id, int WealthPackage::*currency, int count, WealthPackage& paid,
                     std::source_location where);
  // The entry's gems, times the subscriber's factor.
  int FreeGems(EGameEconomyId bound) const;

  WealthPackage user_economy_;
  float value_ratio_ = 1;
  InfoMap<EconomyInfo, EGameEconomyId> entries_;
  CoinListener on_coin_change_;
};
