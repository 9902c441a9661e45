#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"

class ActivityInfo;
class ChapterWorkInfo;
enum class EGameObjectType : int;

// The HUD of the map: the strip with level, energy, coins and gems, the buttons along the sides, and the task panels.
// It keeps no state beyond its widgets. Rewards count the strip up from outside, through the RefreshAdd functions.
class FrameMenuView : public SettingMenuView {
 public:
  using SettingMenuView::SettingMenuView;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void Dispose() override;
  void AdjustUI() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override;
  bool CloseAllUI() override;
  void ShowBtnsUI() override;
  void HideBtnsUI() override;
  void TouchScreen(const engine::Vec2& point) override;
  void ViewResume() override;
  bool OnBackKeyPressed() override;

  void LockUI();
  void UnlockUI();

  // The strip.
  void RefreshCoin();
  void RefreshGem();
  void RefreshExp();
  void RefreshAddCoin(int total);
  void RefreshAddGem(int total);
  void RefreshAddExp(int exp, int level);
  void RefreshPlayerEnergy();
  void UpdateEnergyRecoverTime();
  // Takes away the icons that the player has lost since they were last drawn.
  void ConsumeEnergy(engine::Callback done);
  void EffectRecoverAllEnergy(int count, engine::Callback done);
  engine::CheckBox* GetLastEnergyItem() const;

  // Chapter tasks. `focus_class_id` brings a task to the top; 0 for none.
  void EnterChapterWork(engine::Callback done, int focus_class_id);
  void ExitChapterWork(engine::Callback done);
  void RefreshChapterWorks(int focus_class_id);
  void RefreshChapterWork(ChapterWorkInfo* task, int index, engine::Widget* row);
  void CheckChapterWorksMark();
  // Announces the tasks just completed, one after another. False, without running `done`, when there are none.
  bool CheckChapterWorkTips(engine::Callback done);
  void EnterFulfil(EGameObjectType kind, int class_id, engine::Callback done);
  void RefreshFulfil(EGameObjectType kind, int class_id, engine::Callback done);
  void ExitFulfil(engine::Callback done);

  // The daily task.
  void RefreshDayWorkBtn();
  void RefreshDayWorkTime();
  void EnterDayWorkMenu();
  void ExitDayWorkMenu();
  void RefreshDayWorkMenu();

  // Offers.
  void RefreshGiftBtn();
  void RefreshFreeGem();
  void RefreshShopGift();
  void CheckShopMark();
  void RefreshVipBtn();
  void RefreshActivityTips();
  engine::Widget* AddActivityTips(ActivityInfo* activity);

  // Where rewards fly to and tutorials point at.
  GameObject& img_coin_icon() { return img_coin_icon_; }
  GameObject& img_gem_icon() { return img_gem_icon_; }
  engine::Node* node_player() const { return node_player_; }
  engine::Text* text_energy_recover() const { return text_energy_recover_; }
  engine::ImageView* img_shop() const { return img_shop_; }
  engine::ImageView* img_achievement() const { return img_achievement_; }
  engine::Widget* btn_daywork() const { return btn_daywork_; }

  bool is_show_node_player_info() const;
  void show_node_player_info();
  void show_img_achievement();
  void show_img_setting();
  bool is_show_layout_daywork() const;
  void show_layout_daywork();
  void hide_layout_daywork();

 private:
  GameObject img_coin_icon_;
  GameObject img_gem_icon_;
  engine::Node* node_player_ = nullptr;
  engine::Text* text_energy_recover_ = nullptr;
  engine::ImageView* img_shop_ = nullptr;
  engine::ImageView* img_achievement_ = nullptr;
  engine::Widget* btn_daywork_ = nullptr;
};
