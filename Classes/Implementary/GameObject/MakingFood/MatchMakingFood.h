#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"

class BaseFoodInfo;
class GameBaseFood;

// A plate. It collects ingredients until they form one of its machine's dishes; a tap then serves the dish, or moves
// it into a cook machine when its base is still raw. The recipe rule and the stacking of pictures are static because
// the other slots use them too.
class MatchMakingFood : public GameMakingFood {
 public:
  static MatchMakingFood* Create(int machine_id, int index);

  // The id of the machine's dish that the ingredients form, in any order, or 0.
  static int CheckMainFood(GameMachine* machine, const std::vector<int>& ids);
  // Only a self-filling board without upgrades takes steps that are not themselves listed dishes.
  static bool CanIndirectlyMatchAnyMainFood(GameMachine* machine, const std::vector<int>& ids);
  static bool CanMatchMainFood(MainFoodInfo* food, const std::vector<int>& ids);
  static bool PushCurMatchBaseFood(GameMachine* machine, int base_food_id, std::vector<int>& ids);
  // Stacks the ingredients, bottom first, on the first `positions` food images of the node.
  // The slot is the one drawn for; the stacking needs only the node.
  static void RefreshCurRes(const GameMakingFood& slot, engine::Node* node, const std::vector<int>& ids, int positions,
                            bool assembled_look);
  // Draws a slot's ingredients: in recipe order once they form a dish, until then as they came.
  static void RefreshCurRes(GameMakingFood& slot, const std::vector<int>& ids);

  void InitMakingFood(int machine_id, int index) override;
  void RefreshRes(engine::Widget* widget) override { BindOnPart(widget); }
  void Reset() override;
  bool TouchFood() override;
  bool DoubleTouchFood() override;
  bool IsProduct() const override { return IsFoodOpen() && is_state_making(); }
  engine::Widget* CloneDisplayFood(MainFoodInfo* food, engine::Size size) override;
  bool CheckHelperSubmit() override;

  bool is_state_making() const { return fsm_.Is(EState::kMaking); }
  bool is_state_submit() const { return fsm_.Is(EState::kSubmit); }

  bool Match(GameBaseFood* food);
  bool UpdateCurMatch(GameBaseFood* food);
  bool PushCurMatchBaseFood(int base_food_id);
  // Replaces the content by the whole dish.
  bool Product(MainFoodInfo* food);

  MainFoodInfo* GetMainFood() const;
  int CheckMainFood() const;
  bool CanIndirectlyMatchAnyMainFood() const;
  bool CanMatchMainFood(MainFoodInfo* food) const { return CanMatchMainFood(food, ids_); }
  bool ExistBaseFood(int base_food_id) const;
  bool IsBaseFoodsNull() const { return ids_.empty(); }
  void ClearCurMatchBaseFoods() { ids_.clear(); }
  const std::vector<int>& cur_match_base_food_ids() const { return ids_; }
  int cur_match_base_food_ids_size() const { return static_cast<int>(ids_.size()); }
  // The ingredient that makes this a dish still to be cooked.
  GameBaseFood* GetVectorProcessFood() const;
  bool ExsitVectorProcessFood() const { return GetVectorProcessFood() != nullptr; }

  bool ProcessFood(GameBaseFood* raw_base);
  virtual bool SubmitFood(int main_food_id, bool tapped);
  void SubmitFoodComplete();
  void RefreshCurRes() { RefreshCurRes(*this, ids_); }

  // Developer auto-play.
  MainFoodInfo* AutoMatch(const std::vector<MainFoodInfo*>& wanted);
  bool ProductForCheckBasefood(MainFoodInfo* food);
  // Takes the ingredient from wherever it lies ready.
  bool CheckMatchBasefood(BaseFoodInfo* food);
  bool CheckHelperProcess();

 protected:
  enum class EState { kEmpty, kMaking, kSubmit, kCount };

  GameObject* GetPressedObj() override { return GetMachinePart(); }
  void SetContent(MainFoodInfo& food);
  bool OfferToOrders(int main_food_id);

 private:
  std::vector<int> ids_;
};
