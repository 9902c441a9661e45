#pragma once

#include <vector>

#include "Engine/Base/Ref.h"

class LevelInfo;
class MainFoodInfo;
class StaticLevel;
struct ValueRange;
enum class EConstantID : int;
enum class ELevelProgressType : int;

// What the guests of one level at one grade will order. The level's row says how many dishes and orders there are and
// what they should earn; this picks dishes from the chapter's pool (the source foods) whose incomes add up to that
// (the mission foods) and deals them out to the orders. It also tells the level editor which values make sense
// (CustomLevelDataRanges.cpp).
class CustomLevelData : public engine::Ref {
 public:
  static CustomLevelData* Create(LevelInfo* level_info, ELevelProgressType grade);
  bool Init(LevelInfo* level_info, ELevelProgressType grade);
  void Reset();
  void Clear();
  bool IsFree() const { return level_info_ == nullptr; }
  bool Equals(const LevelInfo* level_info) const { return level_info_ == level_info; }

  LevelInfo* level_info() const { return level_info_; }
  ELevelProgressType level_progress_type() const { return level_progress_type_; }
  // Cheapest first; a dish stands as often as its weight says.
  const std::vector<MainFoodInfo*>& src_foods() const { return src_foods_; }

  // Generates everything afresh and writes it into the level's orders. New dishes come first, one to an order.
  void UpdateMissions(bool shuffle);
  void RandomSortMissionsFood(bool regenerate, bool shuffle);
  void RandomSortMissionsFoodNum(bool regenerate, bool shuffle);
  // Both return how many new dishes they put in front.
  int UpdateMissionsFood();
  int UpdateMissionFoodNum();
  void SortSrcFoods(bool reload);

  int GetSrcFoodsSize() const { return static_cast<int>(src_foods_.size()); }
  MainFoodInfo* GetSrcFood(int index) const;
  MainFoodInfo* GetSrcMinIncomeFood() const { return src_foods_.empty() ? nullptr : src_foods_.front(); }
  MainFoodInfo* GetSrcMaxIncomeFood() const { return src_foods_.empty() ? nullptr : src_foods_.back(); }
  MainFoodInfo* GetSrcCloseMinIncomeFood(int income) const;
  int GetSrcCloseMinIncomeFoodIndex(int income) const;

  // Dishes that this level introduces; only grade 1 has any. `untutored` leaves out those already taught.
  void GetSrcLevelNewFoods(std::vector<MainFoodInfo*>& foods) const;
  int GetSrcLevelNewFoodsNum() const;
  bool IsSrcLevelNewFood(MainFoodInfo* food, bool untutored) const;
  bool IsSrcNewFoodsIncludeFood(MainFoodInfo* food, bool untutored) const;
  // Asks about the mission food at `index`, or about the whole pool when there is none.
  bool IsSrcExistNewFood(bool untutored, int index) const;

  int GetMissionFoodsSize() const { return static_cast<int>(mission_foods_.size()); }
  int GetMissionsSize() const { return static_cast<int>(food_counts_.size()); }
  int GetMissionFoods(int order, std::vector<MainFoodInfo*>& foods) const;

  int GetLevelPrefabIncome() const { return GetLevelIncome(); }
  int GetLevelIncome() const;
  int GetLevelLove() const;
  int GetLevelIncomeOverflow() const;
  int GetLevelComboMax() const;
  int GetLevelCellMaxSize() const;

  ValueRange GetFoodsNumRange();
  ValueRange GetFoodsNumRange(int missions);
  ValueRange GetObjectiveRange(int foods) const;
  ValueRange GetMissionsNumRange(int foods) const;
  ValueRange GetLimitRange(int foods, int missions) const;
  ValueRange GetReviveRange() const;
  ValueRange GetAppearRange() const;
  ValueRange GetWaitingRange() const;
  ValueRange GetProgressRange() const;
  ValueRange GetCellMaxNumRange() const;

 private:
  const StaticLevel& row() const;
  bool IsFirstGrade() const;
  void FillOrders();
  int GetMissionFoodsIncome() const;
  bool CanDivideByIncomes() const;
  ValueRange GetTimeLimitRange(int missions) const;
  int GetReviveAllowance(EConstantID per_revive) const;
  ValueRange GetFoodsRangeByIncome() const;
  // A first grade gives each dish that its level brings in an order of its own, when there are orders and dishes
  // enough for all of them: their number, else 0.
  int GetOneDishMissions(int foods, int missions) const;
  int GetFewestMissionsFor(int foods) const;
  int GetMostFoodsFor(int missions) const;

  LevelInfo* level_info_ = nullptr;
  ELevelProgressType level_progress_type_{};
  std::vector<MainFoodInfo*> src_foods_;
  std::vector<MainFoodInfo*> mission_foods_;
  std::vector<int> food_counts_;
};
