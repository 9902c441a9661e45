#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Base/Ref.h"

class EconomyInfo;
class FunctionPropInfo;
class PurchaseInfo;
class StoredRow;
class StrategyTag;

// The fields of the player's record, with the values that a new record has and that Clear gives back.
struct PlayerInfoFields {
  static constexpr int kEnergyMax = 5;

  int level_ = 1;
  int exp_ = 0;
  bool is_fulfil_gradeup_ = false;

  int energy_ = kEnergyMax;
  int ui_energy_ = kEnergyMax;
  std::string energy_stamp_;  // When the unit on its way began to recover.
  float energy_left_ = 0;
  std::string no_limit_stamp_;
  std::int64_t no_limit_seconds_ = 0;
  float no_limit_left_ = 0;

  int cake_level_ = 1;
  std::string cake_stamp_;  // When the last batch was collected.
  float cake_left_ = 0;

  int piggy_level_ = 1;
  int piggy_progress_ = 0;
};

// The player's own record: level and experience, energy, the cake producer and the piggy bank, stored together in one
// row. The countdowns are not stored: reading the row rebuilds them from date stamps, so time away from the game
// counts.
class PlayerInfo : public engine::Ref, private PlayerInfoFields {
 public:
  using PlayerInfoFields::kEnergyMax;

  // A player read from the stored record. The player model keeps its own as a member and initialises that one.
  static PlayerInfo* Create();
  bool Initialize();
  void Clear() { static_cast<PlayerInfoFields&>(*this) = {}; }
  bool Tick(float seconds);
  // Unless `is_playing`, a level that was left unfinished costs its unit of energy here.
  void ReadPlayerInfo(bool is_playing);
  void SavePlayerInfo() const;
  bool CheckPlayerNeedDiscover(const std::string& remote) const;

  // Level and experience.

  int cur_player_level() const { return level_; }
  int cur_player_exp() const { return exp_; }
  // A level-up reward is waiting.
  bool is_fulfil_gradeup() const { return is_fulfil_gradeup_; }
  // Returns whether the level was completed. One call raises at most one level.
  bool AddPlayerExp(int exp);
  bool IsPlayerNearlyLevelUp(int exp) const;
  int GetPlayerExpMax() const;
  int GetPlayerPreExpMax() const;
  int GetPlayerSubExp(int exp) const { return exp_ - exp; }
  float GetPlayerExpPercent() const { return GetPlayerExpPercent(exp_, level_); }
  float GetPlayerExpPercent(int exp, int level) const;
  std::string GetPlayerExpStr() const { return GetPlayerExpStr(exp_, level_); }
  std::string GetPlayerExpStr(int exp, int level) const;
  std::string GetPlayerLvStr() const { return std::to_string(level_); }
  std::string GetPlayerLvTitle() const;
  EconomyInfo* GetCurLvEconomy() const;
  void GetGradeUpReward();
  // One level up whatever the argument, which callers pass as the levels asked for.
  bool AddLevelDev(int /*levels*/);
  // Raises level and experience to what `total` earns from level 1; never lowers them.
  void ForceUpdatePlayerTotalExp(int total);
  std::string GetFacebookPhotoPath() const;
  void DeleteFacebookPhoto() const;
  // The player carries no title from the daily tasks or the achievements.
  std::string GetDayWorkTitleName() const { return {}; }
  std::string GetAchievementTitleName() const { return {}; }

  // Energy.

  int cur_energy_num() const { return energy_; }
  bool HasEnergy() const { return IsEnergyNoLimit() || energy_ > 0; }
  bool IsFullEnergy() const { return energy_ >= kEnergyMax; }
  bool IsEnergyNoLimit() const { return !no_limit_stamp_.empty() && no_limit_left_ > 0; }
  // Takes one unit, as of `elapsed` seconds ago.
  bool ConsumeEnergy(int elapsed = 0);
  bool RecoverEnergy(int units, bool keep_timer, int elapsed = 0);
  void AddNoLimitEnergy(float seconds);
  // Works out what is left of the unlimited period, or ends it.
  bool CheckNoLimitEnergy();
  float GetFullEnergyRecoverTime() const;
  int GetRecoverEnergyGem() const;
  std::string GetRecoverEnergyCost() const;
  std::string GetRecorverEnergyTimeStr() const;
  std::string GetRecorverEnergyPerTimeStr() const { return "00:00"; }
  std::string GetNolimitEnergyTimeStr() const;
  bool IsNearlyEnergyTimeOut() const;
  // Like every UpdateDelta: the seconds until the timer's text should be refreshed.
  float GetEnergyTimeUpdateDelta() const;
  int GetCurEnergyAnalytiscData() const { return HasEnergy() ? -1 : energy_; }
  // The number that the HUD shows. It lags behind a loss, so that the HUD can animate it.
  int ui_energy_num() const { return ui_energy_; }
  int GetUIEnergyNum() const { return ui_energy_; }
  bool IsUIEnergyReal() const { return ui_energy_ == energy_; }
  int GetUIEnergyDifferNum() const { return ui_energy_ - energy_; }
  void UpdateUIEnergyFromReal() { ui_energy_ = energy_; }

  // The cake producer. "Total" is the capacity of the stock, "product" the size of a batch.

  int cur_cake_lv() const { return cake_level_; }
  float cur_cake_reward_time() const { return cake_left_; }
  int GetCakeLvMax() const;
  bool IsCurCakeLvMax() const { return cake_level_ >= GetCakeLvMax(); }
  FunctionPropInfo* GetCurCakeProp() const;
  int GetCurCakeNum() const;
  int GetCurCakeOwnNum() const { return GetCurCakeNum(); }
  int GetCurCakeTotalNum() const;
  int GetNextCakeTotalNum() const;
  int GetCurCakeProductNum() const;
  int GetNextCakeProductNum() const;
  int GetNextCakeGradeUpCost() const;
  // The caller takes the price.
  bool LevelUpCurCake();
  bool UnlockCake();
  bool HasCurCakeStoreNum() const { return GetCurCakeLessReward() > 0; }
  bool IsCurCakeGetRewardTimeOut() const { return cake_left_ <= 0; }
  bool CanGetCurCakeReward() const { return IsCurCakeGetRewardTimeOut() && HasCurCakeStoreNum(); }
  bool IsCurCakeRewardLess() const { return HasCurCakeStoreNum() && GetCurCakeLessReward() < GetCurCakeProductNum(); }
  int GetCurCakeLessReward() const { return GetCurCakeTotalNum() - GetCurCakeNum(); }
  // Collects a batch, cut to what fits.
  bool GetCurCakeReward();
  std::string GetCurCakeLevelStr() const;
  std::string GetCurCakeNumStr() const;
  int GetCurCakeNumPercent() const;
  std::string GetCurCakeProductNumStr() const;
  std::string GetNextCakeProductNumStr() const;
  std::string GetCurCakeRewardLessTips() const;
  std::string GetCurCakeRewardTime() const;
  bool IsNearlyCurCakeTimeOut() const;
  float GetCurCakeTimeUpdateDelta() const;

  // The piggy bank. It can be bought from its limit on, and pays at most its maximum.

  int cur_piggy_lv() const { return piggy_level_; }
  int cur_piggy_progress() const { return piggy_progress_; }
  PurchaseInfo* GetDefaultPiggyPurchaseInfo() const;
  PurchaseInfo* GetCurPiggyPurchaseInfo() const;
  int GetCurPiggyProgressLimit() const;
  int GetCurPiggyProgressMax() const;
  int GetCurPiggyRealGetGem() const;
  int GetCurPiggyAddGem() const;
  void AddCurPiggyProgress();
  bool IsCurPiggyProgrssFulfil() const { return piggy_progress_ >= GetCurPiggyProgressLimit(); }
  bool IsCurPiggyProgrssTotalFulfil() const { return GetCurPiggyProgressOver() >= 0; }
  int GetCurPiggyProgressOver() const { return piggy_progress_ - GetCurPiggyProgressMax(); }
  bool IsCurPiggyProgressOver() const { return GetCurPiggyProgressOver() > 0; }
  int GetCurPiggyProgressPercent() const { return GetCurPiggyProgressPercent(GetCurPiggyRealGetGem()); }
  int GetCurPiggyProgressPercent(int gems) const;
  float GetCurPiggyProgressSignRatio() const;
  float GetCurPiggyProgressSignPercent() const { return GetCurPiggyProgressSignRatio() * 100; }
  std::string GetCurPiggyProgressOverStr() const { return std::to_string(GetCurPiggyProgressOver()); }
  std::string GetCurPiggyProgressCurStr() const { return std::to_string(GetCurPiggyRealGetGem()); }
  std::string GetCurPiggyProgressSignStr() const { return std::to_string(GetCurPiggyProgressLimit()); }
  std::string GetCurPiggyProgressMaxStr() const { return std::to_string(GetCurPiggyProgressMax()); }
  std::string GetCurPiggyProgressStr() const { return GetCurPiggyProgressStr(GetCurPiggyRealGetGem()); }
  std::string GetCurPiggyProgressStr(int gems) const;
  std::string GetCurPiggyProgressTips() const;
  // Moves on to the next piggy, which keeps the overflow. The caller has paid out the gems.
  bool GetCurPiggyReward();
  int GetCurPiggyAniSkinIndex() const;
  bool CheckPiggyActive(bool log) const;
  StrategyTag* GetPiggyStrategyTag() const;
  bool CanTriggerPiggyPop(bool log) const;
  bool TriggerPiggyPop();
  // The subscription offer is made only to a player who holds no subscription.
  bool CanTriggerSubscribeMenuPop(bool log) const;
  bool TriggerSubscribeMenuPop();

 private:
  void ReadRow(StoredRow row);
  void ReportLevelUp() const;
  void StartEnergyTimer(int elapsed);
  void TickEnergy(float seconds);
  void CatchUpEnergy(bool is_playing);
  // Returns the whole periods that have passed.
  int CatchUpEnergyTimer();
  // Negative while the period runs; nothing without one, or when it begins in the future.
  std::optional<std::int64_t> GetSecondsSinceNoLimitEnded() const;
  void CatchUpCake();
  void RestartCakeTimer();
  void PromotePiggy();
};
