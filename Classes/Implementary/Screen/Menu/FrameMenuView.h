/*
 * Declares the map's HUD as an extension of the setting menu, whose panels and life cycle it
 * builds on. The widgets sit in five private structs, one for each area of the screen, and
 * InitView fills them before anything else may use them. Refresh functions redraw an area from the
 * game's data, while the one-line show and hide functions merely flip visibility: they neither
 * update content nor stop a countdown. Other views reach single widgets through the accessors, and
 * the structs stay private.
 */
#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"

namespace engine {
class CheckBox;
}

class ActivityInfo;
class ChapterWorkInfo;
class PurchaseInfo;
// Declared with its underlying type, so it can be passed by value here without the full
// definition.
enum class EGameObjectType : int;

// The HUD of the map: the strip with level, energy, coins and gems, the buttons along the sides, and the task panels.
// It keeps no state beyond its widgets. Rewards count the strip up from outside, through the RefreshAdd functions.
class FrameMenuView : public SettingMenuView {
 public:
  using SettingMenuView::SettingMenuView;

  void InitView(engine::Node* root) override;
  // Leaves the side buttons hidden and the gem button locked. ShowBtnsUI and UnlockUI undo that.
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void Dispose() override;
  // May be called again whenever the notch changes sides.
  void AdjustUI() override;
  void RefreshTexts() override;
  bool IsCurUIShow() override;
  // Returns whether anything was open. The notice of a completed task is neither closed nor
  // counted.
  bool CloseAllUI() override;
  void ShowBtnsUI() override;
  // Hides the whole set of side buttons, not just the menu column, and leaves the strip alone.
  void HideBtnsUI() override;
  void TouchScreen(const engine::Vec2& point) override;
  void ViewResume() override;
  // True when the key was used up by an open panel, false when the caller may act on it.
  bool OnBackKeyPressed() override;

  // Affects only the gem button in the strip; the other buttons stay as they are.
  void LockUI();
  void UnlockUI();

  // The strip.
  void RefreshCoin();
  void RefreshGem();
  void RefreshExp();
  // Takes the number to display, not the increase: going from 100 to 150 means passing 150.
  void RefreshAddCoin(int total);
  void RefreshAddGem(int total);
  void RefreshAddExp(int exp, int level);
  void RefreshPlayerEnergy();
  // Repeats itself until energy is full or Close stops it. A further call replaces the pending
  // tick.
  void UpdateEnergyRecoverTime();
  // Takes away the icons that the player has lost since they were last drawn.
  void ConsumeEnergy(engine::Callback done);
  // Only the icons change here, not the player's energy. Lighting starts at the first icon,
  // whatever was lit before.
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
  GameObject& img_coin_icon() { return strip_.img_coin_icon; }
  GameObject& img_gem_icon() { return strip_.img_gem_icon; }
  // Callers get a plain pointer, while the binding stays in here.
  engine::Node* node_player() const { return strip_.node_player; }
  engine::Text* text_energy_recover() const { return strip_.text_energy_recover; }
  engine::ImageView* img_shop() const { return menu_.img_shop; }
  engine::ImageView* img_achievement() const { return menu_.img_achievement; }
  engine::Widget* btn_daywork() const { return daywork_.btn_daywork; }

  // The strip.
  bool is_show_node_player_info() const { return strip_.node_player_info.visible(); }
  void show_node_player_info() const { strip_.node_player_info.Show(); }
  void hide_node_player_info() const { strip_.node_player_info.Hide(); }
  // Lasts only until the next UpdateEnergyRecoverTime, which shows either this node or the
  // unlimited one, depending on the player.
  void show_node_energy_limit() const { strip_.node_energy_limit.Show(); }
  void hide_node_energy_limit() const { strip_.node_energy_limit.Hide(); }
  void show_node_energy_nolimit() const { strip_.node_energy_nolimit.Show(); }
  void hide_node_energy_nolimit() const { strip_.node_energy_nolimit.Hide(); }
  // Overruled by the next redraw of the energy icons, which shows this button only at zero energy.
  void show_img_energy_add() const { strip_.img_energy_add.Show(); }
  void hide_img_energy_add() const { strip_.img_energy_add.Hide(); }
  bool is_show_img_player_lv_tips() const { return strip_.img_player_lv_tips.visible(); }
  void hide_img_player_lv_tips() const { strip_.img_player_lv_tips.Hide(); }
  // The menu column.
  void show_node_btns() { menu_.node_btns.SetVisible(true); }
  // Touches the column alone. HideBtnsUI also takes the gift, the free gems, the daily task and
  // the activity tips.
  void hide_node_btns() { menu_.node_btns.SetVisible(false); }
  void show_img_gift() const { menu_.img_gift.Show(); }
  void hide_img_gift() const { menu_.img_gift.Hide(); }
  void show_img_shop_light() const { menu_.img_shop_light.Show(); }
  void hide_img_shop_light() const { menu_.img_shop_light.Hide(); }
  void show_img_vip() const { menu_.img_vip.Show(); }
  void hide_img_vip() const { menu_.img_vip.Hide(); }
  void show_img_vip_light() const { menu_.img_vip_light.Show(); }
  void hide_img_vip_light() const { menu_.img_vip_light.Hide(); }
  void show_img_achievement() const { menu_.img_achievement.Show(); }
  void show_img_setting() const { menu_.img_setting.Show(); }
  // The task panels.
  bool is_show_chapter_work() const { return tasks_.chapter_work.visible(); }
  void hide_chapter_work() const { tasks_.chapter_work.Hide(); }
  void hide_img_chapter_work_template() const { tasks_.img_chapter_work_template.Hide(); }
  void show_ani_chapter_work_grade() { tasks_.ani_chapter_work_grade.SetVisible(true); }
  void hide_ani_chapter_work_grade() { tasks_.ani_chapter_work_grade.SetVisible(false); }
  void show_effect_chapter_work_icon() const { tasks_.effect_chapter_work_icon.Show(); }
  void hide_effect_chapter_work_icon() const { tasks_.effect_chapter_work_icon.Hide(); }
  bool is_show_fulfil() const { return tasks_.fulfil.visible(); }
  void hide_fulfil() const { tasks_.fulfil.Hide(); }
  // The offers.
  bool is_show_btn_gift() const { return offers_.btn_gift.IsVisible(); }
  void show_btn_gift() { offers_.btn_gift.SetVisible(true); }
  // The gift's countdown keeps running on the hidden text; HideBtnsUI stops it as well.
  void hide_btn_gift() { offers_.btn_gift.SetVisible(false); }
  void show_img_gift_discount() const { offers_.img_gift_discount.Show(); }
  void hide_img_gift_discount() const { offers_.img_gift_discount.Hide(); }
  void show_node_activity_tips() { offers_.node_activity_tips.SetVisible(true); }
  void hide_node_activity_tips() { offers_.node_activity_tips.SetVisible(false); }
  void show_img_free_gems() { offers_.img_free_gems.SetVisible(true); }
  void hide_img_free_gems() { offers_.img_free_gems.SetVisible(false); }
  // The daily task.
  bool is_show_layout_daywork() const { return daywork_.layout_daywork.IsVisible(); }
  // Skips the tutorial check that ShowBtnsUI makes before it shows the daily task.
  void show_layout_daywork() { daywork_.layout_daywork.SetVisible(true); }
  void hide_layout_daywork() { daywork_.layout_daywork.SetVisible(false); }
  void show_img_daywork_gift() const { daywork_.img_daywork_gift.Show(); }
  void hide_img_daywork_gift() const { daywork_.img_daywork_gift.Hide(); }
  void show_img_daywork_progress() const { daywork_.img_daywork_progress.Show(); }
  void hide_img_daywork_progress() const { daywork_.img_daywork_progress.Hide(); }
  bool is_show_img_daywork_menu_bg() const { return daywork_.img_daywork_menu_bg.visible(); }
  void show_img_daywork_menu_bg() const { daywork_.img_daywork_menu_bg.Show(); }
  // Takes the card away at once, whereas TouchScreen and CloseAllUI close it through
  // ExitDayWorkMenu.
  void hide_img_daywork_menu_bg() const { daywork_.img_daywork_menu_bg.Hide(); }

 private:
  void BindStrip(const engine::Node* root);
  void BindTaskPanels(const engine::Node* root);
  void BindDayWork(const engine::Node* root);
  void ListenToDeveloperTaps();
  void ListenToMenuColumn();
  // `number` counts from 1, like the numbered children it looks up, so loops that start at 0 add
  // one.
  engine::CheckBox* GetEnergyItem(int number) const;
  void RefreshEnergyItems();

  void ClaimChapterWork(ChapterWorkInfo* task, int index, engine::Widget* row);
  void CelebrateChapterWork(ChapterWorkInfo* task, int index, engine::Widget* row);

  void PressDayWork();
  void AskChangeDayWork();

  void ShowGiftOffer(const StaticRes* icon, const PurchaseInfo* product, const std::string& time, float next_refresh);
  // Static, so it can serve as a touch listener directly, without capturing the view.
  static void OpenGiftOffer();
  static bool IsDaySignReady();
  void WatchFreeGemVideo();
  void PressActivityTip(ActivityInfo* activity);

  // The strip along the top: level and experience, coins, gems and energy. Rewards fly to its icons.
  struct Strip {
    // Parent of everything else in this struct, so hiding it hides the whole strip.
    Bound<engine::Node> node_player_info;
    Bound<engine::Node> node_player;
    Bound<engine::Node> node_coin;
    Bound<engine::Node> node_gem;
    // This and the unlimited node exclude each other: an energy update shows exactly one of them.
    Bound<engine::Node> node_energy_limit;
    Bound<engine::Node> node_energy_nolimit;
    // Holds the countdown's timer as well as its words. Stopping all its actions stops the clock.
    Bound<engine::Text> text_energy_recover;
    Bound<engine::ImageView> img_gem_add;
    Bound<engine::ImageView> img_energy_add;
    Bound<engine::ImageView> img_player_lv_tips;
    // The coin and gem icons are GameObjects, not plain bindings, because the shaking needs their
    // initial positions.
    GameObject img_coin_icon;
    GameObject img_gem_icon;
  };

  // The column of buttons, with the lights and the sign-in gift that decorate it.
  struct MenuColumn {
    // Parent of the widgets below. Moving or hiding it carries the whole column along.
    GameObject node_btns;
    Bound<engine::ImageView> img_shop;
    Bound<engine::ImageView> img_achievement;
    Bound<engine::ImageView> img_setting;
    Bound<engine::ImageView> img_gift;
    Bound<engine::ImageView> img_shop_light;
    Bound<engine::ImageView> img_world;
    Bound<engine::ImageView> img_vip;
    Bound<engine::ImageView> img_vip_light;
  };

  // The chapter tasks, and the notice of one just completed.
  struct TaskPanels {
    Bound<engine::Panel> chapter_work;
    Bound<engine::ImageView> img_chapter_work_bg;
    Bound<engine::ImageView> img_chapter_work_close;
    // Hidden by each data refresh, and given its captions with the other texts.
    Bound<engine::ImageView> img_chapter_work_template;
    Bound<engine::ScrollView> scroll_chapter_works;
    Bound<engine::ParticleSystem> effect_chapter_work_icon;
    GameAniEventObject ani_chapter_work_grade;
    // The back key presses this panel itself, while the chapter tasks have a close image for that.
    Bound<engine::Panel> fulfil;
    Bound<engine::Node> node_fulfil_bg;
    Bound<engine::Button> btn_fulfil_go;
  };

  // The gift offer, the event tips and the free gems.
  struct OfferButtons {
    GameObject btn_gift;
    // Its actions are stopped by both HideBtnsUI and Close.
    Bound<engine::Text> text_gift_time;
    Bound<engine::ImageView> img_gift_discount;
    GameObject node_activity_tips;
    GameObject img_free_gems;
  };

  // The daily task: its button with progress and countdown, and the card that slides out of it.
  struct DayWork {
    GameObject layout_daywork;
    // Spans the button and the card. A touch inside it leaves the card open.
    GameObject daywork_menu;
    // Its enabled state also tells TouchScreen whether the card may be closed by a touch
    // elsewhere.
    Bound<engine::Widget> btn_daywork;
    Bound<engine::ImageView> img_daywork_gift;
    Bound<engine::ImageView> img_daywork_progress;
    Bound<engine::ImageView> img_daywork_menu_bg;
    Bound<engine::Text> text_daywork_time;
  };

  Strip strip_;
  MenuColumn menu_;
  TaskPanels tasks_;
  OfferButtons offers_;
  DayWork daywork_;
};
