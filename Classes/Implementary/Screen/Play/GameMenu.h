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

  bool is_show_level_prop() const { return offer_.panel.visible(); }
  bool is_show_pause() const { return pause_.panel.visible(); }
  bool is_show_energy_lost() const { return energy_lost_.panel.visible(); }
  bool is_show_replay() const { return replay_.panel.visible(); }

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
