#pragma once

#include "Classes/Implementary/Screen/Menu/EUIWelcomeType.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// Greets the player after an update or on a special day, with a gift.
class WelcomeView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  // `done` runs once the gift is paid and the popup has closed; `cancelled` never does, as the gift cannot be declined.
  void EnterWelcomeMenu(EUIWelcomeType type, engine::Callback done, engine::Callback cancelled);
  void ExitWelcomeMenu(engine::Callback then);
  void RefreshWelcomeMenu(EUIWelcomeType type);
  bool is_show_welcome() const;
};
