#pragma once

#include "Classes/Implementary/GameObject/Machine/MatchMachine.h"

// A tray that keeps cooked dishes nobody has ordered yet, so that they do not scorch on the cook machine.
class VectorMachine : public MatchMachine {
 public:
  static VectorMachine* Create(MachineInfo* info);

  int GetFreeNum() const override;
  bool CanVectorMainFood(MainFoodInfo* food) const;
  bool VectorMainFood(MainFoodInfo* food);
};
