#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Ref.h"

class BaseFoodInfo;
class MachineInfo;
class StaticBaseFood;
class StaticMachine;
class StaticMainFood;
enum class EGameObjectType : int;
enum class EShopItemId : int;

// A dish: its ingredients, what it earns, and the simpler dish that stands in for it while one of them is locked.
// A list of `owned` shop item ids describes a possible player: each item is at the highest level that it names.
class MainFoodInfo : public engine::Ref {
 public:
  static MainFoodInfo* Create(int id);
  bool Init(int id);
  // The cached income and the tutorial mark live as long as the process, and nothing else of a dish changes, so
  // there is nothing to put back.
  void Reset() {}

  const StaticMainFood& static_mainfood() const { return *static_mainfood_; }
  int cls_id() const;
  int GetChapterID() const;
  std::string GetSubTypeName() const;

  std::vector<BaseFoodInfo*> GetBaseFoods() const;
  int GetBaseFoodsNum() const { return static_cast<int>(GetBaseFoods().size()); }
  bool ExistBaseFood(int id) const;
  // Whether `ids` are all part of the dish.
  bool ExistBaseFoods(const std::vector<int>& ids) const;
  // Whether `ids` are exactly the dish.
  bool CheckBaseFoods(const std::vector<int>& ids) const;
  bool IsIncludeFood(const MainFoodInfo& other) const;
  bool IsBaseFoodsGradeMax() const;
  BaseFoodInfo* GetVectorBaseFood() const;
  BaseFoodInfo* GetProductBaseFood() const;
  bool IsVectorFood() const { return GetVectorBaseFood() != nullptr; }
  bool IsProductFood() const { return GetProductBaseFood() != nullptr; }

  // Whether an ingredient is locked; see KitchenItemInfo::CheckCondition for the arguments.
  bool IsConditionMainFood(int level_id, int progress_level_id) const;
  MainFoodInfo* GetConditionMainFood(int level_id, int progress_level_id);

  bool CheckLevelNewFood(int level_id, bool untaught_only) const;
  bool IsNeedForceTutor(int level_id) const;
  int CompleteTutor();
  bool is_tutor_done() const { return is_tutor_done_; }

  int GetTurnover() const;
  // Without `force`, repeats the last answer until ResetIncome. The int is not read.
  int GetIncomeForTarget(const std::vector<EShopItemId>& owned, int /*unused*/, bool force);
  int income() const { return income_; }
  void set_income(int income) { income_ = income; }
  bool HasIncome() const { return income_ > 0; }
  void ResetIncome() { income_ = 0; }
  float GetDifficultyDegree() const;

  MachineInfo* GetMakingTimeMachine() const;
  float GetMakingTime(int machine_level) const;
  int GetMakingNum(int machine_level) const;
  int GetMakingMachineLevel(const std::vector<EShopItemId>& owned) const;
  // Foods a second.
  float GetSpeedForTarget(const std::vector<EShopItemId>& owned) const;
  static int GetLevelForBaseFood(const StaticBaseFood& food, const std::vector<EShopItemId>& owned);
  static int GetLevelForMachine(const StaticMachine& machine, const std::vector<EShopItemId>& owned);
  static int GetLevelForTarget(EGameObjectType type, int object_id, const std::vector<EShopItemId>& owned);

 private:
  std::vector<BaseFoodInfo*> GetBaseFoodsUnlockedBy(int level_id) const;

  const StaticMainFood* static_mainfood_ = nullptr;
  int income_ = 0;
  bool is_tutor_done_ = false;
};
