#pragma once

#include <array>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

namespace engine {
class Slider;
}
class ChapterInfo;
enum class EFunctionPropId : int;
enum class ELevelConditionType : int;

// The HUD of a level and the sheets that open over it: pause, energy warning, revive or booster offer, and retry.
// It starts play and turns a finished level into its result. The level pushes every change; the HUD never polls.
class GameMenu : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void ViewPause() override;
  void ViewResume() override;
  bool OnBackKeyPressed() override;

  // The course of a level.
  void StartGame(bool is_replay = false);
  // The orders have begun.
  void GameStart();
  void GameSuccess();
  // `condition_failed`: an extra condition was broken, as against the limit running out.
  void GameFaild(bool condition_failed);
  void GameReplay();
  void GameNext();
  // A revive that grants time or guests restarts the limit the HUD already shows, so the HUD has nothing to change.
  void GameAddTime() {}
  void GameAddGuests() {}
  bool IsShowResult() const;

  // The info panel.
  void EnterLevelInfo();
  void ExitLevelInfo();
  void RefreshLeveInfo();
  void RefreshLevelInfoPropFlag();
  void UpdateLevelLimitInfo(bool every_frame);
  void RefreshCurObjective();
  void RefreshHardLevelReward(int stage, engine::Callback done = {});
  void RefreshActivityGoodsNum();
  void RefreshCakeProp();
  void RefreshSugarProp();

  // Combo and effects.
  void RefreshComboTips(int level);
  void UpdateComboDuration(float seconds);
  void RefreshComboValue(int coins);
  void RefreshComboEffect(engine::Vec2 world_position, engine::Callback done = {});
  void PauseComboTimer();
  void ResumeComboTimer();
  void RefreshComboRes();
  void RefreshFrozenComboRes();
  void EffectComnoProp();
  void EffectObjectiveIcon();
  void EffectGoodsIcon();
  void EffectConditionFailed(ELevelConditionType condition, const engine::Rect& world_rect, float delay,
                             engine::Callback done = {});

  // The revive offer: exactly one of the two runs, after the sheet has closed.
  void EnterLevelRevive(engine::Callback revived, engine::Callback declined);
  bool ExitLevelRevive(engine::Callback done);
  void RefreshLevelRevive();
  // The booster offer, on the same sheet.
  void EnterLevelProp(EFunctionPropId id);
  void ExitLevelProp();
  void RefreshLevelProp(EFunctionPropId id);
  // A price above 0 arms the add-gems button for it.
  void RefreshReviveTotalGem(int price);
  void RefreshReviveTotalGemAdd(int gems);

  // Refused while a sheet, a result, a tutorial or the UI lock is up.
  void GamePause(engine::Callback entered = {});
  void GameResume();
  void EnterGamePause(engine::Callback entered);
  void ExitGamePause(engine::Callback done);
  void RefreshLevelPause();
  void EnterEnergyLost();
  void ExitEnergyLost();
  void EnterReplay();
  bool ExitReplay(engine::Callback done);
  void RefreshReplay();

  // The HUD's pieces; they only show, hide or tell.
  void show_node_level_info() const { node_level_info_.Show(); }
  void hide_node_level_info() const { node_level_info_.Hide(); }
  void show_node_level_limit() const { node_level_limit_.Show(); }
  void hide_node_level_limit() const { node_level_limit_.Hide(); }
  void show_text_level_progress() const { text_level_progress_.Show(); }
  void hide_text_level_progress() const { text_level_progress_.Hide(); }
  void show_img_level_condition_icon() const { img_level_condition_icon_.Show(); }
  void hide_img_level_condition_icon() const { img_level_condition_icon_.Hide(); }
  void show_img_level_combo_frozen() const { img_level_combo_frozen_.Show(); }
  void hide_img_level_combo_frozen() const { img_level_combo_frozen_.Hide(); }
  void show_img_level_combo_tips1() const { img_level_combo_tips_[0].Show(); }
  void hide_img_level_combo_tips1() const { img_level_combo_tips_[0].Hide(); }
  void show_img_level_combo_tips2() const { img_level_combo_tips_[1].Show(); }
  void hide_img_level_combo_tips2() const { img_level_combo_tips_[1].Hide(); }
  void show_img_level_combo_tips3() const { img_level_combo_tips_[2].Show(); }
  void hide_img_level_combo_tips3() const { img_level_combo_tips_[2].Hide(); }
  void show_img_level_combo_tips4() const { img_level_combo_tips_[3].Show(); }
  void hide_img_level_combo_tips4() const { img_level_combo_tips_[3].Hide(); }
  void show_img_level_combo_tips5() const { img_level_combo_tips_[4].Show(); }
  void hide_img_level_combo_tips5() const { img_level_combo_tips_[4].Hide(); }
  void show_text_level_combo_income() const { text_level_combo_income_.Show(); }
  void hide_text_level_combo_income() const { text_level_combo_income_.Hide(); }
  void show_node_level_hard() const { node_level_hard_.Show(); }
  void hide_node_level_hard() const { node_level_hard_.Hide(); }
  void show_text_level_hard_reward() const { text_level_hard_reward_.Show(); }
  void hide_text_level_hard_reward() const { text_level_hard_reward_.Hide(); }
  bool is_show_text_level_hard_reward() const { return text_level_hard_reward_.visible(); }
  void show_img_goods_activity_icon() { img_goods_activity_icon_.SetVisible(true); }
  void hide_img_goods_activity_icon() { img_goods_activity_icon_.SetVisible(false); }
  void show_text_combo_tips() const { text_combo_tips_.Show(); }
  void hide_text_combo_tips() const { text_combo_tips_.Hide(); }
  void hide_level_prop() const { offer_.panel.Hide(); }
  bool is_show_level_prop() const { return offer_.panel.visible(); }
  void show_img_level_prop_bg() const { offer_.gem_badge.Show(); }
  void hide_img_level_prop_bg() const { offer_.gem_badge.Hide(); }
  void show_img_level_prop_revive() const { offer_.revive_page.Show(); }
  void hide_img_level_prop_revive() const { offer_.revive_page.Hide(); }
  void show_img_level_revive_icon() const { offer_.revive_icon.Show(); }
  void hide_img_level_revive_icon() const { offer_.revive_icon.Hide(); }
  void show_ani_level_revive_icon() { offer_.revive_ani.SetVisible(true); }
  void hide_ani_level_revive_icon() { offer_.revive_ani.SetVisible(false); }
  void show_img_level_revive_num() const { offer_.revive_num.Show(); }
  void hide_img_level_revive_num() const { offer_.revive_num.Hide(); }
  void show_img_level_revive_consume() const { offer_.revive_consume.Show(); }
  void hide_img_level_revive_consume() const { offer_.revive_consume.Hide(); }
  void show_img_level_prop_prop() const { offer_.prop_page.Show(); }
  void hide_img_level_prop_prop() const { offer_.prop_page.Hide(); }
  void show_img_prop_cake() { img_prop_cake_.SetVisible(true); }
  void hide_img_prop_cake() { img_prop_cake_.SetVisible(false); }
  void show_img_prop_sugar() { img_prop_sugar_.SetVisible(true); }
  void hide_img_prop_sugar() { img_prop_sugar_.SetVisible(false); }
  void show_img_pause() { img_pause_.SetVisible(true); }
  void hide_img_pause() { img_pause_.SetVisible(false); }
  void show_pause() const { pause_.panel.Show(); }
  void hide_pause() const { pause_.panel.Hide(); }
  bool is_show_pause() const { return pause_.panel.visible(); }
  void show_img_pause_bg() const { pause_.bg.Show(); }
  void show_btn_pause_back() const { pause_.back.Show(); }
  void show_btn_pause_continue() const { pause_.resume.Show(); }
  void hide_energy_lost() const { energy_lost_.panel.Hide(); }
  bool is_show_energy_lost() const { return energy_lost_.panel.visible(); }
  void hide_replay() const { replay_.panel.Hide(); }
  bool is_show_replay() const { return replay_.panel.visible(); }
  void show_img_replay_condition() const { replay_.condition.Show(); }
  void hide_img_replay_condition() const { replay_.condition.Hide(); }
  void show_node_debug() const { node_debug_.Show(); }
  void hide_node_debug() const { node_debug_.Hide(); }
  void show_node_ad() const { node_ad_.Show(); }
  bool is_show_node_ad() const { return node_ad_.visible(); }

  // What flights and tutorials aim at.
  Bound<engine::ImageView> node_level_info() const { return node_level_info_; }
  GameObject& img_level_objective_icon() { return img_level_objective_icon_; }
  Bound<engine::ImageView> img_level_condition_icon() const { return img_level_condition_icon_; }
  Bound<engine::Text> text_level_combo_income() const { return text_level_combo_income_; }
  GameObject& img_goods_activity_icon() { return img_goods_activity_icon_; }
  Bound<engine::Text> text_combo_tips() const { return text_combo_tips_; }
  GameObject& img_level_prop_total_gem() { return offer_.gem_icon; }
  Bound<engine::Button> btn_level_revive_ok() const { return offer_.revive_ok; }
  Bound<engine::Node> node_cakes() const { return node_cakes_; }
  GameObject& img_pause() { return img_pause_; }
  Bound<engine::ImageView> img_replay_props() const { return replay_.props; }

  // The order queue writes its state into these.
  Bound<engine::Text> text_debug_mission_num() const;
  Bound<engine::Text> text_debug_cur_index() const;
  Bound<engine::Text> text_debug_free_num() const;
  Bound<engine::Text> text_debug_next_num() const;
  Bound<engine::Text> text_debug_run_state() const;
  Bound<engine::Text> text_debug_next_index() const;

 private:
  struct OfferSheet {
    Bound<engine::Panel> panel;
    Bound<engine::Node> bg;
    Bound<engine::ImageView> gem_badge;
    GameObject gem_icon;
    Bound<engine::ImageView> add;
    Bound<engine::ImageView> close;
    Bound<engine::ImageView> revive_page;
    Bound<engine::ImageView> revive_icon;
    Bound<engine::ImageView> revive_num;
    Bound<engine::ImageView> revive_consume;
    GameAniEventObject revive_ani;
    Bound<engine::Button> revive_ok;
    Bound<engine::ImageView> prop_page;
    Bound<engine::Button> prop_get;
  };
  struct PauseSheet {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    Bound<engine::Button> back;
    Bound<engine::Button> resume;
  };
  struct EnergyLostSheet {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    GameAniEventObject ani;
    Bound<engine::ImageView> close;
    Bound<engine::Button> back;
    Bound<engine::Button> resume;
  };
  struct ReplaySheet {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    GameAniEventObject npc;
    Bound<engine::ImageView> condition;
    Bound<engine::ImageView> props;
    Bound<engine::Button> replay;
    Bound<engine::Button> level_up;
    Bound<engine::ImageView> back;
  };

  void InitInfoPanel(engine::Node* root);
  void InitSheets(engine::Node* root);
  void BindSheetControls();
  void BindDifficultySlider();
  void ShowPlayButtons(bool show);
  void RefreshHardLevelInfo(const ChapterInfo& chapter);
  void RefreshOrdinaryLevelInfo(const ChapterInfo& chapter);
  void RefreshComboLook(bool frozen);
  void ResetTimers();
  bool CanPause() const;
  void BindReplayControls();
  bool EnterOffer(bool revive);
  void EaseInOfferControls(engine::Button* confirm);
  void DeclineRevive(const engine::Callback& declined, const engine::Callback& on_closing);
  void CheckQuit();
  void Quit();
  void GiveUp(bool condition_failed);
  void AfterInterstitial(bool won, engine::Callback hand_over);

  Bound<engine::ImageView> node_level_info_;
  Bound<engine::Node> node_level_limit_;
  Bound<engine::Text> text_level_limit_;
  Bound<engine::Text> text_level_progress_;
  Bound<engine::ProgressTimer> objective_bar_;
  GameObject img_level_objective_icon_;
  Bound<engine::ImageView> img_level_condition_icon_;
  GameObject img_goods_activity_icon_;
  GameObject img_prop_cake_;
  GameObject img_prop_sugar_;
  GameObject img_pause_;
  Bound<engine::Node> node_cakes_;

  Bound<engine::ProgressTimer> combo_timer_;
  Bound<engine::ImageView> img_level_combo_frozen_;
  std::array<Bound<engine::ImageView>, 5> img_level_combo_tips_;
  Bound<engine::Text> text_level_combo_income_;
  Bound<engine::Text> text_combo_tips_;  // hidden; cloned for each combo pop

  Bound<engine::Node> node_level_hard_;
  Bound<engine::Text> text_level_hard_time_;
  Bound<engine::Text> text_level_hard_reward_;
  std::array<Bound<engine::Sprite>, 3> hard_stars_;

  OfferSheet offer_;
  PauseSheet pause_;
  EnergyLostSheet energy_lost_;
  ReplaySheet replay_;
  Bound<engine::Node> node_debug_;
  Bound<engine::Node> node_ad_;  // carries the wait for an interstitial
};
