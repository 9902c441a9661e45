#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/Text.h"

class ActivityInfo;
class ChapterWorkInfo;
class PurchaseInfo;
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

  bool is_show_node_player_info() const { return node_player_info_.visible(); }
  void show_node_player_info() { node_player_info_.Show(); }
  void show_img_achievement() { img_achievement_.Show(); }
  void show_img_setting() { img_setting_.Show(); }
  bool is_show_layout_daywork() const { return layout_daywork_.IsVisible(); }
  void show_layout_daywork() { layout_daywork_.SetVisible(true); }
  void hide_layout_daywork() { layout_daywork_.SetVisible(false); }

 private:
  void BindStrip(const engine::Node* root);
  void BindTaskPanels(const engine::Node* root);
  void BindDayWork(const engine::Node* root);
  void ListenToDeveloperTaps();
  void ListenToMenuColumn();
  engine::CheckBox* GetEnergyItem(int number) const;
  void RefreshEnergyItems();

  void ClaimChapterWork(ChapterWorkInfo* task, int index, engine::Widget* row);
  void CelebrateChapterWork(ChapterWorkInfo* task, int index, engine::Widget* row);

  void PressDayWork();
  void AskChangeDayWork();

  void ShowGiftOffer(const StaticRes* icon, const PurchaseInfo* product, const std::string& time, float next_refresh);
  static void OpenGiftOffer();
  static bool IsDaySignReady();
  void WatchFreeGemVideo();
  void PressActivityTip(ActivityInfo* activity);

  Bound<engine::Node> node_player_info_;
  Bound<engine::Node> node_player_;
  Bound<engine::Node> node_coin_;
  Bound<engine::Node> node_gem_;
  Bound<engine::Node> node_energy_limit_;
  Bound<engine::Node> node_energy_nolimit_;
  Bound<engine::Text> text_energy_recover_;
  Bound<engine::ImageView> img_gem_add_;
  Bound<engine::ImageView> img_energy_add_;
  Bound<engine::ImageView> img_player_lv_tips_;
  GameObject img_coin_icon_;
  GameObject img_gem_icon_;

  GameObject node_btns_;
  Bound<engine::ImageView> img_shop_;
  Bound<engine::ImageView> img_achievement_;
  Bound<engine::ImageView> img_setting_;

  Bound<engine::Panel> chapter_work_;
  Bound<engine::ImageView> img_chapter_work_bg_;
  Bound<engine::ImageView> img_chapter_work_close_;
  Bound<engine::ImageView> img_chapter_work_template_;
  Bound<engine::ScrollView> scroll_chapter_works_;
  Bound<engine::ParticleSystem> effect_chapter_work_icon_;
  GameAniEventObject ani_chapter_work_grade_;
  Bound<engine::Panel> fulfil_;
  Bound<engine::Node> node_fulfil_bg_;
  Bound<engine::Button> btn_fulfil_go_;

  GameObject btn_gift_;
  GameObject node_activity_tips_;
  GameObject img_free_gems_;
  Bound<engine::Text> text_gift_time_;

  GameObject layout_daywork_;
  GameObject daywork_menu_;
  Bound<engine::Widget> btn_daywork_;
  Bound<engine::ImageView> img_daywork_menu_bg_;
  Bound<engine::Text> text_daywork_time_;
};
