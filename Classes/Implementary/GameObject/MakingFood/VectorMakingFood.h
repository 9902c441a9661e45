#pragma once

#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"

// A place on a tray: a plate that receives a whole cooked dish and only ever serves it.
class VectorMakingFood : public MatchMakingFood {
 public:
  static VectorMakingFood* Create(int machine_id, int index);

  bool FillFood(MainFoodInfo* food);
  bool TouchFood() override;
  bool SubmitFood(int main_food_id, bool tapped) override;
  bool CheckHelperSubmit() override;
  engine::Widget* CloneDisplayFood(MainFoodInfo* food, engine::Size size) override {
    return CloneWithStack(food, size, true);
  }
};
