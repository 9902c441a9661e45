#pragma once

#include "Classes/Implementary/GameObject/Machine/GameMachine.h"

class TransferMakingFood;

// A rack where cooked toppings wait between the cook machine and a plate.
class TransferMachine : public GameMachine {
 public:
  static TransferMachine* Create(MachineInfo* info);

  int GetFreeNum() const override;
  int GetFinishNum() const;
  // The first slot that holds a topping.
  TransferMakingFood* GetFilMakingFood() const;
  TransferMakingFood* TransferBaseFood(GameBaseFood* food);
  bool CheckHelperTransfer(GameBaseFood* food);
};
