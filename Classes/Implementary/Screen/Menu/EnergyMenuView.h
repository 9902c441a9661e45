#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// Offers an energy refill for gems or for a video.
class EnergyMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  // `done` runs only after a refill, once the popup has closed.
  void EnterEnergyRecover(engine::Callback done);
  void ExitEnergyRecover(engine::Callback then);
  void RefreshEnergyRecover();
  bool is_show_energy_recover() const;
};
