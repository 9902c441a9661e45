#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

// The popup that offers the subscription. Its trial button, which the back key also presses, leads to the
// shop's subscription tab; it sells nothing itself.
class SubTrialView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_trial(); }
  void RefreshTexts() override;

  // `done` runs once the player has answered, or has left the shop that the answer opened.
  // With `fromShop` both answers only close the popup.
  void EnterTrialMenu(bool fromShop, const engine::Callback& done);
  void ExitTrialMenu(const engine::Callback& done);
  // The popup's content is fixed once it is entered, which also underlines the links: there is nothing to refresh.
  void RefreshTrialMenu();

  void hide_trial() const { HidePanel(); }
  bool is_show_trial() const { return is_open(); }
  void show_ani_trial_npc() { host_.SetVisible(true); }

 private:
  void Answer(bool accepted, bool fromShop, const engine::Callback& done);

  GameAniEventObject host_;
  Bound<engine::Button> trial_;
  Bound<engine::Widget> close_;
};
