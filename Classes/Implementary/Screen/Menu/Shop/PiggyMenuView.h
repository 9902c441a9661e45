#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// The piggy bank, which fills with gems as levels are won and is emptied by buying it: its button on the
// map's HUD, and its menu. Every number comes from PlayerInfo; the view changes none.
class PiggyMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void AdjustUI() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override { return is_show_piggy_menu(); }
  bool CloseAllUI() override { return false; }
  void ShowBtnsUI() override { RefreshPiggyBtn(); }
  void HideBtnsUI() override { hide_btn_piggy(); }
  void ViewResume() override;
  bool OnBackKeyPressed() override;

  void RefreshPiggyBtn();
  void RefreshGemForPiggy();
  // Shows `gems` on the button while they fly in.
  void RefreshAddPiggyProgress(int gems);

  // `by_player` is false when a chain pops the menu up. `on_closed` runs once the menu has left.
  void EnterPiggyMenu(bool by_player, const engine::Callback& on_closed = {});
  void ExitPiggyMenu(const engine::Callback& on_closed);
  void RefreshPiggyMenu();
  void RefreshPiggyTime();
  // In the crown of the present grade.
  void PlayPiggy(EAniId animation);
  void HandlePiggyPurchase(bool by_player, const engine::Callback& on_closed = {});

  GameObject& btn_piggy() { return button_object_; }
  GameObject& img_btn_piggy_gem() { return button_gem_; }
  engine::Button* btn_pyggy_menu_free() const;
  GameAniEventObject& ani_piggy_menu_piggy() { return piggy_; }
  void show_btn_piggy() { button_.Show(); }
  void hide_btn_piggy() { button_.Hide(); }
  bool is_show_btn_piggy() const { return button_.visible(); }
  void hide_piggy_menu() { panel_.Hide(); }
  bool is_show_piggy_menu() const { return panel_.visible(); }
  bool is_show_btn_pyggy_menu_free() const { return free_.visible(); }
  bool is_show_btn_pyggy_menu_purchase() const { return buy_.visible(); }
  bool is_show_img_piggy_menu_full() const { return full_.visible(); }
  bool is_show_img_piggy_menu_progress_over() const { return overflow_.visible(); }

 private:
  enum class EOutcome : int { kNone = -1, kClaimed = 0, kBought = 1, kClosed = 2 };

  void ShowButtonProgress(int percent, const std::string& text);
  void RefreshMenuProgress();
  void RefreshMenuButtons();
  void EnableControls(bool enabled);
  static void Report(bool by_player, EOutcome outcome);

  Bound<engine::Widget> button_;
  GameObject button_object_;
  GameObject button_gem_;

  Bound<engine::Widget> panel_;
  Bound<engine::Widget> bg_;
  GameAniEventObject piggy_;
  Bound<engine::Widget> overflow_;
  Bound<engine::Text> time_;
  Bound<engine::Button> free_;
  Bound<engine::Button> buy_;
  Bound<engine::Widget> full_;
  Bound<engine::Widget> close_;
};
