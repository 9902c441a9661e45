#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The settings panel, and the language and order-check panels that open over it. The HUD frame builds on this view and
// adds the button that opens them.
class SettingMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override;
  bool CloseAllUI() override;
  bool OnBackKeyPressed() override;

  void EnterSettingMenu();
  void ExitSettingMenu();
  void EnterLangueMenu();
  void ExitLangueMenu();
  void EnterOrderMenu();
  void ExitOrderMenu();
  void RefreshSettingMenu();
  void RefreshLangueMenu();
  void RefreshOrderMenu();
  void RefreshMusicBtn();
  void RefreshSoundBtn();
  void RefreshVibrateBtn();
  void RefreshUsrLogin();
  // Reloads the map in the language, unless it is the current one or is not shipped.
  void SelectLangue(int language_code);

  bool is_show_setting() const;
  bool is_show_langue() const;
  bool is_show_check_order() const;
};
