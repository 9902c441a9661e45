#pragma once

#include <string_view>
#include <vector>

#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"

class BaseFoodInfo;
class GameBaseFood;
enum class EBaseFoodResType : int;

// A place under a producer. It shows the item while the machine makes it and serves it when tapped; on a producer
// with toppings the finished item is the first layer of a dish, as on a plate.
class ProductMakingFood : public GameMakingFood {
 public:
  static ProductMakingFood* Create(int machine_id, int index);

  virtual void InitMainFood(int machine_id, int index);
  void RefreshRes(engine::Widget* widget) override;
  void Reset() override;
  bool TouchFood() override { return SubmitFood(true); }
  bool DoubleTouchFood() override;
  bool IsProduct() const override { return IsFoodOpen() && is_state_finished(); }
  engine::Widget* CloneDisplayFood(MainFoodInfo* food, engine::Size size) override;
  bool CheckHelperSubmit() override;

  bool is_state_making() const { return fsm_.Is(EState::kMaking); }
  bool is_state_finished() const { return fsm_.Is(EState::kFinished); }
  // Served, and not yet free for the next run.
  bool is_state_submit() const { return fsm_.Is(EState::kSubmit); }

  bool StartMaking();
  bool FinishMaking();
  bool SubmitFood(bool tapped);
  // The dish that the item and its toppings form; without toppings, the one this machine makes in the level.
  MainFoodInfo* GetMainFood() const;

  bool Match(GameBaseFood* topping);
  bool UpdateCurMatch(int base_food_id);
  int CheckMainFood() const;
  bool CanMatchMainFood(MainFoodInfo* food) const;
  bool ExistBaseFood(int base_food_id) const;
  bool IsBaseFoodsNull() const { return ids_.empty(); }
  void ClearCurMatchBaseFoods() { ids_.clear(); }
  std::vector<int> cur_match_base_food_ids() const { return ids_; }
  int cur_match_base_food_ids_size() const { return static_cast<int>(ids_.size()); }

  void RefreshCurRes();
  // The layers only: a producer's slot keeps whatever "Image_add" it has.
  void HideFoods() { HideFoodsOn(node(), false); }
  // Null stands for the slot's own widget.
  engine::ImageView* GetFoodImg(engine::Widget* widget) const;
  engine::ImageView* GetFoodAddImg(engine::Widget* widget) const;

  // Developer auto-play.
  MainFoodInfo* AutoMatch(const std::vector<MainFoodInfo*>& wanted);
  bool ProductForCheckBasefood(MainFoodInfo* food);
  bool CheckMatchBasefood(BaseFoodInfo* food) const;

 protected:
  GameObject* GetPressedObj() override { return is_state_finished() ? this : nullptr; }

 private:
  enum class EState { kEmpty, kMaking, kFinished, kSubmit, kCount };

  bool takes_toppings() const;
  // What the machine makes at its level; null when the player's machine is missing.
  const BaseFoodInfo* GetItem() const;
  const StaticRes* GetItemPicture(EBaseFoodResType look) const;
  engine::ImageView* FindOverlay() const;
  // A missing picture is reported under `name`.
  void ShowFinishedItem(engine::Widget* widget, std::string_view name) const;
  bool OfferToOrders(int main_food_id);

  std::vector<int> ids_;
};
