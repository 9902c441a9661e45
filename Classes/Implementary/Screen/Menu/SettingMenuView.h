#pragma once

#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

namespace engine {
class TextField;
}

// The settings panel, and the language and order-check panels that open over it. The HUD frame builds on this view and
// adds the button that opens them.
class SettingMenuView : public ViewLogic {
 public:
  // The lists of the map's menus share it.
  static constexpr engine::Color kScrollBarColor{156, 90, 29};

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

  bool is_show_setting() const { return setting_.panel.visible(); }
  void hide_setting() const { setting_.panel.Hide(); }
  void show_img_vibrate() const { img_vibrate_.Show(); }
  void hide_img_vibrate() const { img_vibrate_.Hide(); }
  void hide_btn_language() const { btn_language_.Hide(); }
  void hide_btn_setting_facebook() const { btn_setting_facebook_.Hide(); }
  void hide_btn_setting_login_logout() const { btn_setting_login_logout_.Hide(); }
  bool is_show_langue() const { return langue_.panel.visible(); }
  void hide_langue() const { langue_.panel.Hide(); }
  bool is_show_check_order() const { return check_order_.panel.visible(); }
  void hide_check_order() const { check_order_.panel.Hide(); }

 protected:
  // Whether the player is to be told of a newer version.
  static bool HasUpdate();
  // What a view that carries these panels shares, without this view's own checks and timings: a view that builds on
  // this one reports a missing layout and its load time under its own name.
  void BindPanels(const engine::Node* root);
  void RefreshPanelTexts();

 private:
  // A panel that dims the screen, the board on it, and the board's close button.
  struct Sheet {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    Bound<engine::ImageView> close;
  };

  static Sheet BindSheet(const engine::Node* root, std::string_view name);
  // `dialog` is the node that scales in, the sheet's board unless given.
  static bool EnterSheet(const Sheet& sheet, const MenuInOptions& options, engine::Node* dialog = nullptr);
  void BindSettings();
  void BindOrderCheck();
  void RefreshSwitch(std::string_view track, bool on);
  void ArrangeSwitches();
  void ArrangeRegionalButtons();
  static void SignIn();
  static void AskSignOut();
  void CheckOrder();
  void EnableOrderControls(bool enable);

  Sheet setting_;
  // The settings board as an object, its layout placement captured; the panel scales it in and out.
  GameObject setting_dialog_;
  Bound<engine::ImageView> img_vibrate_;
  Bound<engine::Button> btn_language_;
  Bound<engine::Button> btn_setting_facebook_;
  Bound<engine::Button> btn_setting_login_logout_;
  Sheet langue_;
  Sheet check_order_;
  Bound<engine::ListView> list_langue_;
  Bound<engine::TextField> field_email_;
  Bound<engine::Button> btn_find_order_;
};
