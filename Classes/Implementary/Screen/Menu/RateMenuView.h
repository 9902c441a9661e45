#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// Asks how the player likes the game.
class RateMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void EnterRateMenu(engine::Callback on_close);
  void ExitRateMenu(engine::Callback then);
  bool is_show_rate() const;
};
