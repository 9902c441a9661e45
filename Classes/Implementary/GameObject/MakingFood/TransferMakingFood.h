#pragma once

#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"

class BaseFoodInfo;
class GameBaseFood;

// A place on a rack. It keeps one cooked topping, which does not spoil here, until a tap passes it to a plate.
class TransferMakingFood : public GameMakingFood {
 public:
  static TransferMakingFood* Create(int machine_id, int index);

  void InitMakingFood(int machine_id, int index) override;
  void RefreshRes(engine::Widget* widget) override { BindOnPart(widget); }
  void Reset() override;
  bool TouchFood() override { return SubmitBaseFood(); }
  bool DoubleTouchFood() override;

  bool is_state_fill() const { return fsm_.Is(EState::kFill); }
  bool is_state_submit() const { return fsm_.Is(EState::kSubmit); }

  bool FillBaseFood(GameBaseFood* food);
  bool SubmitBaseFood();
  // Gives the topping up without placing it anywhere.
  void ForceSubmitBaseFood();
  GameBaseFood* GetTransferFood() const;
  void RefreshCurRes();

 protected:
  GameObject* GetPressedObj() override { return GetMachinePart(); }

 private:
  enum class EState { kEmpty, kFill, kSubmit, kCount };

  BaseFoodInfo* held_food_ = nullptr;
};
