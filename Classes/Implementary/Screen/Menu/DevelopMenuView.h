#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The developer's panel on the map screen.
class DevelopMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  // Offers the shortcuts for the level that is about to be entered.
  void StartLevel();
  // Lists the daily tasks, to force one as the current task.
  void EnterDayWorks();
};
