#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// Invites the player to share the game for a one-time reward.
class FacebookMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void EnterFacebookMenu(engine::Callback on_close);
  void ExitFacebookMenu(engine::Callback then);
  void RefreshFacebookMenu();
  bool is_show_facebook() const;
};
