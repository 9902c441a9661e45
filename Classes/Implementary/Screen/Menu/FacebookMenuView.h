#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

// Invites the player to share the game for a one-time reward. It stays open until a share has been paid for, or the
// player puts it off.
class FacebookMenuView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_facebook(); }
  void RefreshTexts() override;

  // False when another menu is open or this one shows already: then nothing opens and `on_close` is dropped.
  bool EnterFacebookMenu(engine::Callback on_close);
  void ExitFacebookMenu(engine::Callback then) { ClosePopup(std::move(then)); }
  void RefreshFacebookMenu();
  void hide_facebook() const { HidePanel(); }
  bool is_show_facebook() const { return is_open(); }
  void show_ani_facebook_npc() { ani_npc_.SetVisible(true); }

 private:
  Bound<engine::Node> img_reward_;
  Bound<engine::Button> btn_go_;
  Bound<engine::Button> btn_later_;
  GameAniEventObject ani_npc_;
};
