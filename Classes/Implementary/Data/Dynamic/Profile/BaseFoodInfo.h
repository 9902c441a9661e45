#pragma once

#include <string>

#include "Classes/Implementary/Data/Dynamic/Profile/KitchenItemInfo.h"

class LevelInfo;
class StaticBaseFood;
class StaticKitchenItem;
class StaticRes;
enum class EBaseFoodResType : int;
enum class EAniId : int;

// An ingredient. Upgrading it raises its attribute: the coins that it adds to a dish.
class BaseFoodInfo : public KitchenItemInfo {
 public:
  static BaseFoodInfo* Create(int id);
  bool Init(int id);

  const StaticBaseFood& static_basefood() const { return *static_basefood_; }
  const StaticKitchenItem& static_item() const override;
  bool ExsitCurPartyLevel() const { return ExistCurPartyLevel(); }
  LevelInfo* GetConditionLevel() const override;

  int GetLvAttrubution(int level) const;
  int GetCurAttrubution() const { return GetLvAttrubution(GetCurLv()); }
  int GetNextAttrubution() const;
  std::string GetCurAttributionStr() const { return std::to_string(GetCurAttrubution()); }
  std::string GetNextAttributionStr() const;
  const StaticRes* GetCurRes(EBaseFoodResType type) const;
  EAniId GetCurMakingAniID() const;

  bool is_pass_tutor() const { return is_pass_tutor_; }
  void set_is_pass_tutor(bool passed) { is_pass_tutor_ = passed; }

  // Each is 0 when this kind of ingredient never meets such a machine.
  int GetFoodMatchMachineID() const;
  int GetFoodProcessMachineID() const;
  int GetFoodTransferMachineID() const;
  int GetFoodProductMachineID() const;
  // A cooked ingredient that every dish of its plate needs.
  bool IsProcessFoodOnlyMatch() const;

 private:
  void SaveLevels() const override;
  SpendCodes spend_codes() const override;

  const StaticBaseFood* static_basefood_ = nullptr;
  bool is_pass_tutor_ = false;
};
