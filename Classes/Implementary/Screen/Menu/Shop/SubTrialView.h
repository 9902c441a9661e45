#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// The popup that offers the subscription. Its trial button, which the back key also presses, leads to the
// shop's subscription tab; it sells nothing itself.
class SubTrialView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_trial(); }
  void RefreshTexts() override;
  bool IsCurUIShow() override { return is_show_trial(); }
  bool CloseAllUI() override;
  bool OnBackKeyPressed() override;

  // `done` runs once the player has answered, or has left the shop that the answer opened.
  // With `fromShop` both answers only close the popup.
  void EnterTrialMenu(bool fromShop, const engine::Callback& done);
  void ExitTrialMenu(const engine::Callback& done);
  // Underlines the links again, which leaving took away.
  void RefreshTrialMenu();

  void hide_trial() { panel_.Hide(); }
  bool is_show_trial() const { return panel_.visible(); }
  void show_ani_trial_npc() { host_.SetVisible(true); }

 private:
  void Answer(bool accepted, bool fromShop, const engine::Callback& done);

  Bound<engine::Widget> panel_;
  Bound<engine::Widget> bg_;
  GameAniEventObject host_;
  Bound<engine::Button> trial_;
  Bound<engine::Widget> close_;
};
