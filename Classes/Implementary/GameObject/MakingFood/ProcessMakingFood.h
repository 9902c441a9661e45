#pragma once

#include <vector>

#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"

class BaseFoodInfo;
class GameBaseFood;
class ProcessMachine;
enum class EBaseFoodResType : int;

// One slot of a cook machine, holding a raw ingredient or a whole dish. Food cooks, keeps warm for a while, then
// scorches; the machine owns the clock and tells the slot when each phase ends.
class ProcessMakingFood : public GameMakingFood {
 public:
  static ProcessMakingFood* Create(int machine_id, int index);

  void InitMakingFood(int machine_id, int index) override;
  void RefreshRes(engine::Widget* widget) override;
  void Reset() override;
  bool TouchFood() override;
  bool DoubleTouchFood() override;
  bool IsProduct() const override { return IsFoodOpen() && is_state_finished(); }
  engine::Widget* CloneDisplayFood(MainFoodInfo* food, engine::Size size) override {
    return CloneWithStack(food, size, true);
  }
  engine::Widget* CloneDisplayFood(engine::Size size) { return CloneDisplayFood(main_food_, size); }
  bool CheckHelperSubmit() override;

  bool is_state_making() const { return fsm_.Is(EState::kMaking); }
  bool is_state_finished() const { return fsm_.Is(EState::kFinished); }
  bool is_state_faild() const { return fsm_.Is(EState::kFaild); }
  bool IsProgressBaseFood() const { return base_food_ != nullptr; }
  bool IsProgressMainFood() const { return main_food_ != nullptr; }
  BaseFoodInfo* base_food() const { return base_food_; }
  MainFoodInfo* main_food() const { return main_food_; }

  // The steps of the timeline. The forms without an argument work on the food the slot holds.
  bool StartMakingBaseFood(BaseFoodInfo* food);
  bool StartMakingMainFood(MainFoodInfo* food);
  bool MakingBaseFood(BaseFoodInfo* food);
  bool MakingMainFood(MainFoodInfo* food);
  bool MakingFood();
  bool FinishMakingBaseFood(BaseFoodInfo* food);
  bool FinishMakingMainFood(MainFoodInfo* food);
  bool FinishMakingFood();
  void MakingFaildBaseFood(BaseFoodInfo* food);
  void MakingFaildMainFood(MainFoodInfo* food);
  void MakingFaildFood();

  // Serves a cooked dish to an order or, failing that, to a tray.
  bool SubmitFood(int main_food_id, bool tapped);
  // The food has gone elsewhere.
  void SubmitMachineFood(ProcessMachine* machine);
  void DropFood();
  // Makes the machine hop, to show where the food has to go.
  void TouchFoodTips(GameMachine* machine);

  // Developer auto-play.
  bool AutoMatch();
  bool CheckHelperMatch();

 protected:
  GameObject* GetPressedObj() override { return this; }

 private:
  enum class EState { kEmpty, kMaking, kFinished, kFaild, kCount };

  ProcessMachine* cook_machine() const;
  const std::vector<int>& machine_food_ids() const;
  bool ShowFoods(const std::vector<int>& ids, EBaseFoodResType look);
  void ShowFood(engine::ImageView& image, BaseFoodInfo& food, EBaseFoodResType look);
  // A raw ingredient needs its one image; a dish cooks and scorches even when its pictures are missing.
  bool BeginCooking(const std::vector<int>& ids, bool is_dish);
  void Scorch(const std::vector<int>& ids, bool is_dish);
  bool PassOn(int base_food_id);

  BaseFoodInfo* base_food_ = nullptr;
  MainFoodInfo* main_food_ = nullptr;
};
