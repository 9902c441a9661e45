#pragma once

#include <array>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/GameObject/GameObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

class ShopView;

// The three small panels that open over the shop's booster tab: a booster's tips, the cake producer's menu,
// and the cake store that opens when a batch would not fit. ShopView and PropInfoView both carry them.
class PropPanelsView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void RefreshData() override;
  void Open() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override { return is_show_cake_menu(); }
  bool CloseAllUI() override;
  bool OnBackKeyPressed() override;

  void EnterShopTips(FunctionPropInfo* prop);
  void ExitShipTips();
  void RefreshPropShopTips(FunctionPropInfo* prop);

  void EnterCakeMenu();
  void ExitCakeMenu();
  void RefreshCakeMenu();
  void EnterCakeStore();
  void ExitCakeStore();
  void RefreshCakeStore();
  // Collects a finished batch from whichever cake panel is open.
  void HandleCakeGet(bool openStoreWhenFull);

  GameObject& btn_cake_menu_get() { return cake_get_; }
  void hide_btn_cake_menu_get() { cake_get_.SetVisible(false); }
  void hide_btn_cake_menu_levelup() { cake_level_up_.SetVisible(false); }
  void show_ani_cake_menu_levelup() { cake_grade_up_.SetVisible(true); }
  void hide_ani_cake_menu_levelup() { cake_grade_up_.SetVisible(false); }
  // One mark a level reached.
  void show_node_cake_menu_lv1() { cake_level_marks_[0].Show(); }
  void hide_node_cake_menu_lv1() { cake_level_marks_[0].Hide(); }
  void show_node_cake_menu_lv2() { cake_level_marks_[1].Show(); }
  void hide_node_cake_menu_lv2() { cake_level_marks_[1].Hide(); }
  void show_node_cake_menu_lv3() { cake_level_marks_[2].Show(); }
  void hide_node_cake_menu_lv3() { cake_level_marks_[2].Hide(); }
  void show_node_cake_menu_lv4() { cake_level_marks_[3].Show(); }
  void hide_node_cake_menu_lv4() { cake_level_marks_[3].Hide(); }
  void show_node_cake_menu_lv5() { cake_level_marks_[4].Show(); }
  void hide_node_cake_menu_lv5() { cake_level_marks_[4].Hide(); }
  void show_node_cake_menu_nextlv() { cake_next_.Show(); }
  void hide_node_cake_menu_nextlv() { cake_next_.Hide(); }
  void hide_prop_tips() { tips_panel_.Hide(); }
  bool is_show_prop_tips() const { return tips_panel_.visible(); }
  void hide_cake_menu() { cake_panel_.Hide(); }
  bool is_show_cake_menu() const { return cake_panel_.visible(); }
  void hide_cake_store_menu() { store_panel_.Hide(); }
  bool is_show_cake_store_menu() const { return store_panel_.visible(); }

 protected:
  void BindPanels(engine::Node* root);
  // The shop whose rows the panels keep up to date; null when it is not on screen.
  virtual ShopView* shop_view() = 0;

 private:
  static constexpr int kCakeLevels = 5;

  void RefreshCakeLevelMarks();
  void EaseInCakeButtons();
  void LevelUpCake();
  void PlayCakeLevelUp();
  void CollectCakes(engine::Widget* button, int amount);

  Bound<engine::Widget> tips_panel_;
  Bound<engine::Widget> tips_bg_;

  Bound<engine::Widget> cake_panel_;
  Bound<engine::Widget> cake_bg_;
  Bound<engine::Widget> cake_close_;
  std::array<Bound<engine::Node>, kCakeLevels> cake_level_marks_;
  Bound<engine::Node> cake_current_;
  Bound<engine::Node> cake_next_;
  Bound<engine::Button> cake_level_up_button_;
  Bound<engine::Button> cake_get_button_;
  GameObject cake_level_up_;
  GameObject cake_get_;
  GameObject cake_batch_;
  GameAniEventObject cake_grade_up_;

  Bound<engine::Widget> store_panel_;
  Bound<engine::Widget> store_bg_;
  Bound<engine::Widget> store_close_;
  Bound<engine::Button> store_get_;
};
