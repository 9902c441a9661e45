#pragma once

#include <array>

#include "Classes/Implementary/GameObject/Role/GameRole.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

// Announces the coming big party on the map, with three of its guests and a countdown. The start button comes alive
// when the party does.
class WelcomePartyMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override { welcome_.Hide(); }
  void Close() override;
  void Dispose() override;
  bool IsCurUIShow() override { return welcome_.visible(); }
  bool CloseAllUI() override { return welcome_.HideIfShown(); }
  bool OnBackKeyPressed() override { return welcome_.PressIfShown(); }

  void EnterWelcome(const engine::Callback& on_start, const engine::Callback& on_close);
  void ExitWelcome(const engine::Callback& done) { welcome_.Exit(done); }
  void RefreshWelcome();
  void RefreshWelcomeActivityTime();

 private:
  void PlaceRoles();

  EventPanel welcome_;
  std::array<GameRole, 3> roles_;
};
