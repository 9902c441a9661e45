#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/PopupView.h"

// Celebrates a new player level and pays its gems. The only way out is to take them.
class PlayerLevelUpView : public PopupView {
 public:
  using PopupView::PopupView;

  void InitView(engine::Node* root) override;
  void RefreshData() override { hide_levelup(); }
  void Close() override { ani_npc_.StopAll(); }
  void RefreshTexts() override;
  bool CloseAllUI() override { return false; }

  // False, without running `done`, while a tutorial runs or when no reward is waiting.
  bool CheckPlayerLevelUp(engine::Callback done);
  void EnterLevelUp(engine::Callback done);
  // Afterwards brings back the chapter panel, if the popup had covered it.
  void ExitLevelUp(engine::Callback then);
  void RefreshLevelUp();
  void hide_levelup() const { HidePanel(); }
  bool is_show_levelup() const { return is_open(); }
  void show_img_levelup_gem() const { img_gem_.Show(); }
  void hide_img_levelup_gem() const { img_gem_.Hide(); }
  void show_ani_levelup_npc() { ani_npc_.SetVisible(true); }
  void show_ani_levelup_firewords() { ani_fireworks_.SetVisible(true); }
  void hide_ani_levelup_firewords() { ani_fireworks_.SetVisible(false); }

 private:
  void Cheer();
  void TakeReward(const engine::Callback& done);

  Bound<engine::ImageView> img_info_;
  Bound<engine::ImageView> img_gem_;
  Bound<engine::Button> btn_get_;
  GameAniEventObject ani_appear_;
  GameAniEventObject ani_npc_;
  GameAniEventObject ani_fireworks_;
};
