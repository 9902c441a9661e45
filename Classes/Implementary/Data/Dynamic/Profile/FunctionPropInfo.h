#pragma once

#include <string>

#include "Engine/Base/Ref.h"

class FunctionProp;
class LevelInfo;
class ShopItemInfo;

// A booster. It becomes active once its opening level is passed and is then unlocked by its tutorial; the number the
// player holds is the stack of its shop item.
class FunctionPropInfo : public engine::Ref {
 public:
  static FunctionPropInfo* Create(int id);
  bool Init(int id);
  // On the very first login this also hands out the starting stock.
  void Reset();

  const FunctionProp& function_prop() const { return *function_prop_; }
  bool is_unlock() const { return is_unlock_; }
  void set_is_unlock(bool unlocked) { is_unlock_ = unlocked; }
  ShopItemInfo* GetShopItemInfo() const;
  int GetStack() const;

  bool CheckActive() const;
  bool CanUnlock() const { return CheckActive() && !is_unlock_; }
  bool Unlock();
  bool CanUse() const { return CheckActive() && is_unlock_ && GetStack() > 0; }
  // Spends one; an energy booster turns its whole stack into unlimited energy.
  bool UseProp();
  bool AddProp(int count);
  // Pays gems.
  bool BuyProp(int count);
  // As AddProp, but an energy booster is spent at once.
  bool RewardProp(int count);

  LevelInfo* GetOpenLevel() const;
  std::string GetPropLevelOpenStr() const;
  bool IsEnergyProp() const;
  int GetEnergyMinutes() const;
  std::string GetEnergyTimeStr(int count) const;
  std::string GetBuyNumStr() const;
  std::string GetPropName() const;
  std::string GetPropDescribe() const;
  int GetGemConsumePlayingFeatureParamIndex() const;
  int GetGemConsumeShoppingFeatureParamIndex() const;

 private:
  const FunctionProp* function_prop_ = nullptr;
  bool is_unlock_ = false;
};
