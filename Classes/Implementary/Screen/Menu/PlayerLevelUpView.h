#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// Celebrates a new player level and pays its gems.
class PlayerLevelUpView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  // False, without running `done`, while a tutorial runs or when no reward is waiting.
  bool CheckPlayerLevelUp(engine::Callback done);
  void EnterLevelUp(engine::Callback done);
  void ExitLevelUp(engine::Callback then);
  void RefreshLevelUp();
  bool is_show_levelup() const;
};
