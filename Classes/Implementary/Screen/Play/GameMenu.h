/*
 * Declares the view that shows a level's state and takes the player's choices on its sheets. Its
 * nodes are grouped into one struct for the info panel, one for each sheet and one for the debug
 * panel. InitView has to bind them before the other methods can use them, and Open attaches the
 * sheet controls and the difficulty slider. A choice on the revive sheet comes back through the
 * callbacks passed to it, which either let the level go on or end it. Bound members point at nodes
 * of the scene, while GameObject members are held here by value.
 */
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
  // Starts the level by itself after the scene change, unless a tutorial takes that over, so a
  // caller must not also call StartGame.
  void RefreshData() override;
  void Open() override;
  // Cancels the actions on the info panel and on the advert node, so that neither carries on after
  // the screen has gone.
  void Close() override;
  void ViewPause() override;
  void ViewResume() override;
  bool OnBackKeyPressed() override;

  // The course of a level.
  void StartGame(bool is_replay = false);
  // The orders have begun.
  void GameStart();
  // May return before the result is on screen, since an advert can come first.
  void GameSuccess();
  // `condition_failed`: an extra condition was broken, as against the limit running out.
  void GameFaild(bool condition_failed);
  // Clears the HUD like GameNext and restarts the music. Neither of them starts play.
  void GameReplay();
  void GameNext();
  // A revive that grants time or guests restarts the limit the HUD already shows, so the HUD has nothing to change.
  void GameAddTime() {}
  void GameAddGuests() {}
  bool IsShowResult() const;

  // The info panel.
  void EnterLevelInfo();
  // Used on a win and also before a level is set up, so it has to cope with a panel that is
  // already away.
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
  // Runs the timer from full to empty in `seconds`, and puts out the lights when it is empty.
  // During the serve-and-combo tutorial the timer is paused at once, so the combo can't run out
  // while a step is being shown, and the lights follow the step.
  void UpdateComboDuration(float seconds);
  // Shows the coins with a plus sign, 15 as "+15", and fades them once the current combo duration
  // has passed. Zero or less is ignored and leaves the label as it is.
  void RefreshComboValue(int coins);
  // Animates a clone of the hidden label, so several pops can overlap. `done` runs when the
  // animation ends, just before the clone is removed; without the label there is no pop and no
  // call.
  void RefreshComboEffect(engine::Vec2 world_position, engine::Callback done = {});
  void PauseComboTimer();
  void ResumeComboTimer();
  // Puts back the ordinary pictures of the lights and the timer and hides the frozen sign. The
  // time left on the timer doesn't change.
  void RefreshComboRes();
  void RefreshFrozenComboRes();
  // The booster grows for 0.5 s, waits 0.25 s and travels for 0.5 s, so it lands after 1.25 s. The
  // frozen look is set 0.48 s into the travel, at 1.23 s. The booster then shrinks in place for
  // another 0.5 s and removes itself.
  void EffectComnoProp();
  // Goes back to the icon's initial scale first, so points in quick succession don't make it grow
  // further and further.
  void EffectObjectiveIcon();
  void EffectGoodsIcon();
  // Places a sign at the centre of `world_rect` for `delay` seconds, then removes it and runs
  // `done`. A condition with no picture of its own shows nothing, and `done` is not called either.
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
  void show_node_level_limit() const { info_.node_level_limit.Show(); }
  void hide_node_level_limit() const { info_.node_level_limit.Hide(); }
  void show_text_level_progress() const { info_.text_level_progress.Show(); }
  void hide_text_level_progress() const { info_.text_level_progress.Hide(); }
  void show_img_level_condition_icon() const { info_.img_level_condition_icon.Show(); }
  void hide_img_level_condition_icon() const { info_.img_level_condition_icon.Hide(); }
  void show_img_level_combo_frozen() const { info_.img_level_combo_frozen.Show(); }
  void hide_img_level_combo_frozen() const { info_.img_level_combo_frozen.Hide(); }
  void show_img_level_combo_tips1() const { info_.img_level_combo_tips1.Show(); }
  void hide_img_level_combo_tips1() const { info_.img_level_combo_tips1.Hide(); }
  void show_img_level_combo_tips2() const { info_.img_level_combo_tips2.Show(); }
  void hide_img_level_combo_tips2() const { info_.img_level_combo_tips2.Hide(); }
  void show_img_level_combo_tips3() const { info_.img_level_combo_tips3.Show(); }
  void hide_img_level_combo_tips3() const { info_.img_level_combo_tips3.Hide(); }
  void show_img_level_combo_tips4() const { info_.img_level_combo_tips4.Show(); }
  void hide_img_level_combo_tips4() const { info_.img_level_combo_tips4.Hide(); }
  void show_img_level_combo_tips5() const { info_.img_level_combo_tips5.Show(); }
  void hide_img_level_combo_tips5() const { info_.img_level_combo_tips5.Hide(); }
  void show_text_level_combo_income() const { info_.text_level_combo_income.Show(); }
  void hide_text_level_combo_income() const { info_.text_level_combo_income.Hide(); }
  void show_node_level_hard() const { info_.node_level_hard.Show(); }
  void hide_node_level_hard() const { info_.node_level_hard.Hide(); }
  void show_text_level_hard_reward() const { info_.text_level_hard_reward.Show(); }
  void hide_text_level_hard_reward() const { info_.text_level_hard_reward.Hide(); }
  bool is_show_text_level_hard_reward() const { return info_.text_level_hard_reward.visible(); }
  // Not const, unlike most of its neighbours: a GameObject is part of this class, while a Bound
  // only points at its node.
  void show_img_goods_activity_icon() { info_.img_goods_activity_icon.SetVisible(true); }
  void hide_img_goods_activity_icon() { info_.img_goods_activity_icon.SetVisible(false); }
  void show_text_combo_tips() const { text_combo_tips_.Show(); }
  void hide_text_combo_tips() const { text_combo_tips_.Hide(); }
  // The revive and booster offers share one panel, so this puts away whichever is open.
  void hide_level_prop() const { offer_.panel.Hide(); }
  bool is_show_level_prop() const { return offer_.panel.visible(); }
  void show_img_level_prop_bg() const { offer_.img_level_prop_bg.Show(); }
  void hide_img_level_prop_bg() const { offer_.img_level_prop_bg.Hide(); }
  void show_img_level_prop_revive() const { offer_.img_level_prop_revive.Show(); }
  void hide_img_level_prop_revive() const { offer_.img_level_prop_revive.Hide(); }
  void show_img_level_revive_icon() const { offer_.img_level_revive_icon.Show(); }
  void hide_img_level_revive_icon() const { offer_.img_level_revive_icon.Hide(); }
  void show_ani_level_revive_icon() { offer_.ani_level_revive_icon.SetVisible(true); }
  void hide_ani_level_revive_icon() { offer_.ani_level_revive_icon.SetVisible(false); }
  void show_img_level_revive_num() const { offer_.img_level_revive_num.Show(); }
  void hide_img_level_revive_num() const { offer_.img_level_revive_num.Hide(); }
  void show_img_level_revive_consume() const { offer_.img_level_revive_consume.Show(); }
  void hide_img_level_revive_consume() const { offer_.img_level_revive_consume.Hide(); }
  void show_img_level_prop_prop() const { offer_.img_level_prop_prop.Show(); }
  void hide_img_level_prop_prop() const { offer_.img_level_prop_prop.Hide(); }
  void show_img_prop_cake() { info_.img_prop_cake.SetVisible(true); }
  void hide_img_prop_cake() { info_.img_prop_cake.SetVisible(false); }
  void show_img_prop_sugar() { info_.img_prop_sugar.SetVisible(true); }
  void hide_img_prop_sugar() { info_.img_prop_sugar.SetVisible(false); }
  // Goes together with the two boosters through ShowPlayButtons: hidden while a level is being set
  // up, shown once the orders begin.
  void show_img_pause() { info_.img_pause.SetVisible(true); }
  void hide_img_pause() { info_.img_pause.SetVisible(false); }
  void show_pause() const { pause_.panel.Show(); }
  void hide_pause() const { pause_.panel.Hide(); }
  bool is_show_pause() const { return pause_.panel.visible(); }
  void show_img_pause_bg() const { pause_.img_pause_bg.Show(); }
  void show_btn_pause_back() const { pause_.btn_pause_back.Show(); }
  void show_btn_pause_continue() const { pause_.btn_pause_continue.Show(); }
  void hide_energy_lost() const { energy_lost_.panel.Hide(); }
  bool is_show_energy_lost() const { return energy_lost_.panel.visible(); }
  void hide_replay() const { replay_.panel.Hide(); }
  bool is_show_replay() const { return replay_.panel.visible(); }
  void show_img_replay_condition() const { replay_.img_replay_condition.Show(); }
  void hide_img_replay_condition() const { replay_.img_replay_condition.Hide(); }
  // RefreshData shows the panel to debug users and hides it from everyone else.
  void show_node_debug() const { debug_.node_debug.Show(); }
  void hide_node_debug() const { debug_.node_debug.Hide(); }
  // Carries the wait for an interstitial.
  const Bound<engine::Node>& node_ad() const { return node_ad_; }
  void show_node_ad() const { node_ad().Show(); }
  // Also serves as a flag: a closed advert leads on to the result only while this node is shown.
  bool is_show_node_ad() const { return node_ad().visible(); }

  // What flights and tutorials aim at.
  Bound<engine::ImageView> node_level_info() const { return node_level_info_; }
  // GameObjects go out by reference because they live in this class. A Bound goes out as a copy
  // that still points at the same node.
  GameObject& img_level_objective_icon() { return info_.img_level_objective_icon; }
  Bound<engine::ImageView> img_level_condition_icon() const { return info_.img_level_condition_icon; }
  Bound<engine::Text> text_level_combo_income() const { return info_.text_level_combo_income; }
  GameObject& img_goods_activity_icon() { return info_.img_goods_activity_icon; }
  Bound<engine::Text> text_combo_tips() const { return text_combo_tips_; }
  GameObject& img_level_prop_total_gem() { return offer_.gem_icon; }
  Bound<engine::Button> btn_level_revive_ok() const { return offer_.revive_ok; }
  Bound<engine::Node> node_cakes() const { return info_.node_cakes; }
  GameObject& img_pause() { return info_.img_pause; }
  Bound<engine::ImageView> img_replay_props() const { return replay_.props; }

  // The order queue writes its state into these.
  Bound<engine::Text> text_debug_mission_num() const { return debug_.text_debug_mission_num; }
  Bound<engine::Text> text_debug_cur_index() const { return debug_.text_debug_cur_index; }
  Bound<engine::Text> text_debug_free_num() const { return debug_.text_debug_free_num; }
  Bound<engine::Text> text_debug_next_num() const { return debug_.text_debug_next_num; }
  Bound<engine::Text> text_debug_run_state() const { return debug_.text_debug_run_state; }
  Bound<engine::Text> text_debug_next_index() const { return debug_.text_debug_next_index; }

 private:
  // What lies in the level info panel.
  struct InfoPanel {
    // The five lights, dimmest first.
    std::array<const Bound<engine::ImageView>*, 5> combo_lights() const {
      // The order matters: the light at index i burns when the combo count is above i, so a count
      // of 3 lights the first three. The pointers lead to members, so the array must not outlive
      // the panel.
      return {&img_level_combo_tips1, &img_level_combo_tips2, &img_level_combo_tips3, &img_level_combo_tips4,
              &img_level_combo_tips5};
    }

    Bound<engine::Node> node_level_limit;
    Bound<engine::Text> text_level_limit;
    Bound<engine::Text> text_level_progress;
    Bound<engine::ProgressTimer> objective_bar;
    GameObject img_level_objective_icon;
    Bound<engine::ImageView> img_level_condition_icon;
    GameObject img_goods_activity_icon;
    GameObject img_prop_cake;
    GameObject img_prop_sugar;
    GameObject img_pause;
    Bound<engine::Node> node_cakes;

    Bound<engine::ProgressTimer> combo_timer;
    // Switched together with the pictures of the lights and the timer in RefreshComboLook, so the
    // three don't disagree.
    Bound<engine::ImageView> img_level_combo_frozen;
    // Lights 3, 4 and 5 each have a sound and a vibration in kComboFeedback, read at the count
    // minus 3. A sixth light would need a fourth entry there, or the lookup would run past the
    // end.
    Bound<engine::ImageView> img_level_combo_tips1;
    Bound<engine::ImageView> img_level_combo_tips2;
    Bound<engine::ImageView> img_level_combo_tips3;
    Bound<engine::ImageView> img_level_combo_tips4;
    Bound<engine::ImageView> img_level_combo_tips5;
    Bound<engine::Text> text_level_combo_income;

    Bound<engine::Node> node_level_hard;
    Bound<engine::Text> text_level_hard_time;
    Bound<engine::Text> text_level_hard_reward;
    // All three are shown again by RefreshData, so stars hidden in one level don't stay hidden in
    // the next.
    std::array<Bound<engine::Sprite>, 3> hard_stars;
  };
  // The developer's panel: what the level and the order queue are doing.
  struct DebugPanel {
    Bound<engine::Node> node_debug;
    Bound<engine::Text> turnover;
    Bound<engine::Text> love;
    Bound<engine::Text> combo_coins;
    Bound<engine::Text> text_debug_mission_num;
    Bound<engine::Text> text_debug_cur_index;
    Bound<engine::Text> text_debug_free_num;
    Bound<engine::Text> text_debug_next_num;
    Bound<engine::Text> text_debug_run_state;
    Bound<engine::Text> text_debug_next_index;
    // May be missing from the layout, in which case BindDifficultySlider leaves it alone.
    Bound<engine::Slider> difficulty;
  };
  // One sheet for two offers, with img_level_prop_revive and img_level_prop_prop holding the part
  // for each. The background, the gem count and the close control serve both.
  struct OfferSheet {
    Bound<engine::Panel> panel;
    Bound<engine::Node> bg;
    Bound<engine::ImageView> img_level_prop_bg;
    GameObject gem_icon;
    Bound<engine::ImageView> add;
    Bound<engine::ImageView> close;
    Bound<engine::ImageView> img_level_prop_revive;
    Bound<engine::ImageView> img_level_revive_icon;
    Bound<engine::ImageView> img_level_revive_num;
    Bound<engine::ImageView> img_level_revive_consume;
    GameAniEventObject ani_level_revive_icon;
    Bound<engine::Button> revive_ok;
    Bound<engine::ImageView> img_level_prop_prop;
    Bound<engine::Button> prop_get;
    // Counts the offers opened on the sheet, so that a late answer can tell whether its own is still the one shown.
    int opened = 0;
  };
  struct PauseSheet {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> img_pause_bg;
    Bound<engine::Button> btn_pause_back;
    Bound<engine::Button> btn_pause_continue;
  };
  // Opened by CheckQuit when leaving has to be confirmed: energy is limited, or the level is hard.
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
    Bound<engine::ImageView> img_replay_condition;
    Bound<engine::ImageView> props;
    Bound<engine::Button> replay;
    Bound<engine::Button> level_up;
    Bound<engine::ImageView> back;
  };

  void InitInfoPanel(engine::Node* root);
  void InitSheets(engine::Node* root);
  void InitDebugPanel(engine::Node* root);
  // Called from Open rather than InitView, so the nodes must have been bound by then.
  void BindSheetControls();
  // The pause sheet's way on was chosen: nothing more on it, or on the energy warning over it, may be touched.
  void LeavePause();
  bool IsLeavingPause() const;
  void BindDifficultySlider();
  // Moves the pause button and both boosters as one. Showing ignores whether a booster is usable,
  // so a caller that shows them must refresh the boosters afterwards.
  void ShowPlayButtons(bool show);
  void RefreshHardLevelInfo(const ChapterInfo& chapter);
  void RefreshOrdinaryLevelInfo(const ChapterInfo& chapter);
  // Changes pictures only. Freezing or thawing the combo itself is not done here.
  void RefreshComboLook(bool frozen);
  void ResetTimers();
  bool CanPause() const;
  void BindReplayControls();
  bool EnterOffer(bool revive);
  void EaseInOfferControls(engine::Button* confirm);
  void DeclineRevive(const engine::Callback& declined, const engine::Callback& on_closing);
  // Asks before leaving where that is needed, so a path that still has to warn the player must
  // come here and not to Quit.
  void CheckQuit();
  // Leaves without asking and takes the energy if it can be consumed. Does nothing without a level
  // record.
  void Quit();
  // The refusal side of the revive offer. It returns at once, and the result follows after a pause
  // and perhaps an advert.
  void GiveUp(bool condition_failed);
  // `hand_over` runs at most once, and may run before this returns, so whatever it relies on must
  // be ready before the call. `won` picks both the check for a due advert and its position.
  void AfterInterstitial(bool won, engine::Callback hand_over);

  // GiveUp, Quit and Close stop all actions on this node, so anything that must outlast the level
  // can't be run on it.
  Bound<engine::ImageView> node_level_info_;
  InfoPanel info_;
  Bound<engine::Text> text_combo_tips_;  // hidden; cloned for each combo pop

  OfferSheet offer_;
  PauseSheet pause_;
  EnergyLostSheet energy_lost_;
  ReplaySheet replay_;
  DebugPanel debug_;
  Bound<engine::Node> node_ad_;  // carries the wait for an interstitial
};
