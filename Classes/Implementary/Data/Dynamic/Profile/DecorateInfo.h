#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class ChapterInfo;
class EconomyInfo;
class LevelInfo;
class ShopItemInfo;
class StaticDecorate;
class StaticRes;
struct WealthPackage;

// A restaurant's decoration. Each level is paid for and then takes time to build; level 0 is not built yet.
class DecorateInfo : public engine::Ref {
 public:
  static DecorateInfo* Create(int id);
  bool Init(int id);
  void Reset();
  void ResetLevel();
  void Tick(float seconds);

  const StaticDecorate& static_decorate() const { return *static_decorate_; }
  int cur_level() const { return cur_level_; }
  void set_cur_level(int level) { cur_level_ = level; }
  int cur_level_index() const { return cur_level_ - 1; }
  // At the top level this is the current index.
  int next_level_index() const;
  int level_max() const;
  bool IsUnlock() const { return cur_level_ > 0; }
  bool IsLevelMax() const { return cur_level_ >= level_max(); }

  ShopItemInfo* GetCurShopItem() const;
  ShopItemInfo* GetNextShopItem() const;
  EconomyInfo* GetCurEconomy() const;
  int GetNextCoinCost() const;
  int GetNextGemCost() const;
  int GetLevelUpExp() const;
  int GetCurRewardExp() const;
  std::string GetLevelUpExpStr() const;
  std::string GetName() const;
  int GetFee() const;
  std::string GetCurFeeStr() const;
  std::string GetNextFeeStr() const;
  const StaticRes* GetCurDecorateRes() const;

  LevelInfo* GetConditionLevel() const;
  bool IsPassConditionLevel() const;
  bool CheckCondition(int level_id) const;
  ChapterInfo* GetChapterInfo() const;
  ChapterInfo* GetChaperInfo() const { return GetChapterInfo(); }

  bool CanLevelUp() const;
  // Pays and starts the build; the level rises when it is completed.
  bool LevelUp();
  bool IsLevelUpRunning() const { return !stamp_.empty() && cur_decorate_duration() > 0 && !is_levelup_complete_; }
  bool IsLevelUpComplete() const { return !stamp_.empty() && cur_decorate_duration() <= 0 && is_levelup_complete_; }
  void LevelUpComplete();
  void ForceComplete();
  float GetDecorateFullDuration() const;
  std::string GetCurDecorateDurationStr() const;
  float GetDecoratingDurationPercent() const;
  // The price of skipping the wait; only the first three builds have one.
  EconomyInfo* GetCurDirectCompleteEconomy() const;
  std::string GetCurDirectCompleteStr() const;

  // Seconds left of the running build.
  float cur_decorate_duration() const { return cur_decorate_duration_; }
  bool is_levelup_complete() const { return is_levelup_complete_; }
  void set_is_levelup_complete(bool complete) { is_levelup_complete_ = complete; }
  const std::string& cur_decorate_time_record() const { return stamp_; }
  void ReadLevelUpRecod(const std::string& stamp);

 private:
  // The first level stands in while none is built.
  int shown_index() const { return IsUnlock() ? cur_level_index() : 0; }
  WealthPackage GetNextPrice() const;
  void EndBuild();

  const StaticDecorate* static_decorate_ = nullptr;
  int cur_level_ = 0;
  std::string stamp_;  // When the build began; empty while none runs.
  float cur_decorate_duration_ = 0;
  bool is_levelup_complete_ = false;
};
