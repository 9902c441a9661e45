#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"

class BaseFoodInfo;
class MainFoodInfo;
class StaticKitchenItem;
class StaticMachine;
class StaticRes;
enum class EMachineAniIndex : int;
enum class EAniId : int;

// A kitchen machine. Upgrading it makes it faster or gives it more slots.
class MachineInfo : public KitchenItemInfo {
 public:
  static MachineInfo* Create(int id);
  bool Init(int id);

  const StaticMachine& static_machine() const { return *static_machine_; }
  const StaticKitchenItem& static_item() const override;
  int GetConditionLevelId() const { return GetConditionLevelID(); }
  const StaticRes* GetCurRes() const;
  EAniId GetAniID(EMachineAniIndex index) const;
  EAniId GetOneAniID() const;
  // Unlike an ingredient's, it answers none without an assertion when the shop item has no economy entry.
  EconomyInfo* GetCurEconomy() const { return GetEconomy(cur_level_index()); }

  // At the top level a next value is 0, but its text repeats the current one.
  float GetLevelMakingTime(int level) const;
  float GetCurMakingTime() const { return GetLevelMakingTime(GetCurLv()); }
  float GetNextMakingTime() const { return IsLevelMax() ? 0 : GetLevelMakingTime(GetCurLv() + 1); }
  std::string GetCurMakingTimeStr() const;
  std::string GetNextMakingTimeStr() const;
  float GetLevelMakingMaxNum(int level) const { return static_cast<float>(MakingMaxNum(level)); }
  int GetCurMakingMaxNum() const { return MakingMaxNum(GetCurLv()); }
  int GetNextMakingMaxNum() const { return IsLevelMax() ? 0 : MakingMaxNum(GetCurLv() + 1); }
  int GetMaxLevelMakingMaxNum() const { return MakingMaxNum(level_max()); }
  std::string GetCurMakingMaxNumStr() const { return std::to_string(GetCurMakingMaxNum()); }
  std::string GetNextMakingMaxNumStr() const;

  // What the machine takes and makes. Given a level, a dish that is still locked there yields its stand-in.
  BaseFoodInfo* GetBaseFoodInfo() const;
  BaseFoodInfo* GetVectorBaseFoodInfo() const;
  BaseFoodInfo* GetTransferBaseFoodInfo() const;
  int GetBaseFoodsSize() const;
  int GetBaseFoodsMinSize() const;
  MainFoodInfo* GetProductMainFoodInfo(int level_id) const;
  MainFoodInfo* GetRandomMainFoodInfo(int level_id) const;
  // Appends to `out`; level 0 gives the listed dishes themselves.
  void GetMatchMainFoodInfo(std::vector<MainFoodInfo*>& out, int level_id) const;
  bool IsMainFoodFrom(const MainFoodInfo& dish) const;

 private:
  void SaveLevels() const override;
  SpendCodes spend_codes() const override;

  int MakingMaxNum(int level) const;
  bool AssemblesDishes() const;
  bool MakesDishes() const;
  int GetFirstFoodId() const;
  std::vector<MainFoodInfo*> GetDishes() const;

  const StaticMachine* static_machine_ = nullptr;
};
