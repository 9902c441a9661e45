/*
 * Declares the logic that shows how a level ended: it fills a win or a lose panel, animates the
 * pieces in and leaves through a hand-over state. The nodes are bound into WinPanel and LosePanel,
 * and later steps work on those two structs. For a win, CaptureWinnings stores what was earned,
 * EnterResultSuccess shows it, and ExitResultSuccess slides the panel out and runs the chosen way
 * on. A loss goes through EnterResultFaild and ExitResultFaild, with no capture step. Whether a
 * panel is open is read from its visibility, so there is no separate flag to keep in step.
 */
#pragma once

#include <string>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

// Declared with its underlying type, the enum can be passed by value here without its header.
enum class EAdResultCode : int;

// The win and lose panels of a level outside a party. The HUD opens one of them, and each way out leaves the play
// screen with a hand-over that tells the map what to open.
class GameResult : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  void Open() override;
  void Close() override;
  void Dispose() override;
  bool OnBackKeyPressed() override;

  // Notes what the level just won has earned. Call it before the pass is recorded, which changes the answers.
  void CaptureWinnings();
  // Shows what CaptureWinnings stored, so that call comes first.
  void EnterResultSuccess();
  // Shows the panel and records the loss, but does neither without a level record or when the
  // panel refuses to open.
  void EnterResultFaild();
  // False, and `then` is dropped, while the panel is still easing in.
  bool ExitResultSuccess(engine::Callback then);
  bool ExitResultFaild(engine::Callback then);
  bool IsShowResult() const { return is_show_result_success() || is_show_result_faild(); }

  // The pieces of the win panel.
  void hide_result_success() const { win_.panel.Hide(); }
  bool is_show_result_success() const { return win_.panel.visible(); }
  void hide_img_success_back() const { win_.back.Hide(); }
  void hide_img_success_income() const { win_.income.Hide(); }
  void show_img_success_income_prop() const { win_.prop_sign.Show(); }
  void hide_img_success_income_prop() const { win_.prop_sign.Hide(); }
  // Changing a GameObject piece takes a non-const method, while the Bound ones act on the node
  // they point to, which is why only some of these are const.
  void show_text_success_combo() { win_.combo_line.SetVisible(true); }
  void hide_text_success_combo() { win_.combo_line.SetVisible(false); }
  bool is_show_text_success_combo() const { return win_.combo_line.IsVisible(); }
  void show_text_success_prop() { win_.prop_line.SetVisible(true); }
  void hide_text_success_prop() { win_.prop_line.SetVisible(false); }
  bool is_show_text_success_prop() const { return win_.prop_line.IsVisible(); }
  void show_img_success_double_flag() const { win_.double_flag.Show(); }
  void hide_img_success_double_flag() const { win_.double_flag.Hide(); }
  void hide_img_success_star() const { win_.star.Hide(); }
  void hide_img_success_exp() const { win_.exp.Hide(); }
  void show_btn_success_continue() { win_.btn_continue.SetVisible(true); }
  void hide_btn_success_continue() { win_.btn_continue.SetVisible(false); }
  void hide_btn_success_double() { win_.btn_double.SetVisible(false); }
  // Also tells whether the offer is still open: CollectOfferDeclined records a refusal only while
  // this button shows.
  bool is_show_btn_success_double() const { return win_.btn_double.IsVisible(); }
  void show_ani_success_npc() { win_.npc.SetVisible(true); }
  void show_img_success_levels_activity() const { win_.levels_token.Show(); }
  void hide_img_success_levels_activity() const { win_.levels_token.Hide(); }
  void show_img_success_goods_activity() const { win_.goods_token.Show(); }
  void hide_img_success_goods_activity() const { win_.goods_token.Hide(); }
  void show_node_success_gift_line() { win_.gift_line.SetVisible(true); }
  void hide_node_success_gift_line() { win_.gift_line.SetVisible(false); }

  // The pieces of the lose panel.
  void hide_result_faild() const { lose_.panel.Hide(); }
  bool is_show_result_faild() const { return lose_.panel.visible(); }
  void hide_img_faild_back() const { lose_.close.Hide(); }
  void show_text_faild_objective_cur() const { lose_.cur.Show(); }
  void hide_text_faild_objective_cur() const { lose_.cur.Hide(); }
  void show_text_faild_objective() const { lose_.objective_text.Show(); }
  void hide_text_faild_objective() const { lose_.objective_text.Hide(); }
  void show_text_faild_objective_hardlevel_cur() const { lose_.cur_hard.Show(); }
  void hide_text_faild_objective_hardlevel_cur() const { lose_.cur_hard.Hide(); }
  void show_img_faild_condition() const { lose_.condition.Show(); }
  void hide_img_faild_condition() const { lose_.condition.Hide(); }
  void show_btn_faild_replay() const { lose_.replay.Show(); }
  void hide_btn_faild_replay() const { lose_.replay.Hide(); }
  void show_btn_faild_promote() const { lose_.promote.Show(); }
  void hide_btn_faild_promote() const { lose_.promote.Hide(); }
  void show_btn_faild_prop() const { lose_.prop.Show(); }
  void hide_btn_faild_prop() const { lose_.prop.Hide(); }
  void show_btn_faild_back() const { lose_.back.Show(); }
  void hide_btn_faild_back() const { lose_.back.Hide(); }
  void show_ani_faild_npc() { lose_.npc.SetVisible(true); }
  void show_ani_energy_lost() { lose_.energy_lost.SetVisible(true); }
  void hide_ani_energy_lost() { lose_.energy_lost.SetVisible(false); }
  void show_img_faild_tips() const { lose_.tips.Show(); }
  void hide_img_faild_tips() const { lose_.tips.Hide(); }

  // The ways out of a loss; the HUD's retry sheet takes them too.
  void Promote();
  // Restarts the same level from its current progress and reloads the play screen, with no
  // slide-out of its own.
  void Replay();
  void FailedBack();

  // Counts the number in `text` up by `rate` of the target every `rate` seconds.
  static void CountIncome(engine::Text* text, int target, engine::Callback done, float rate);

 private:
  // The chef reacts to the result this long after the panel opens (seconds).
  static constexpr float kChefReactionDelay = 0.4f;

  // Filled by CaptureWinnings and read by EnterWinnings, where key brings in the star and exp
  // brings in the experience with exp_text on it.
  struct Winnings {
    bool key = false;
    bool exp = false;
    std::string exp_text;
  };
  // InitWinPanel binds these by node name. The lines and buttons that move and must find their way
  // back are GameObjects, which remember an initial position.
  struct WinPanel {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    Bound<engine::ImageView> back;
    Bound<engine::ImageView> income;
    Bound<engine::Text> income_value;
    Bound<engine::ImageView> prop_sign;
    GameObject combo_line;
    GameObject prop_line;
    Bound<engine::ImageView> double_flag;
    Bound<engine::Text> double_value;
    // Also carries the pause before the doubled count, as an action that Close can stop.
    Bound<engine::ParticleSystem> double_burst;
    Bound<engine::ImageView> star;
    Bound<engine::ImageView> exp;
    // Carries the timer of EnterDelayedOffer besides its own animations, so stopping this button
    // cancels that timer.
    GameObject btn_continue;
    GameObject btn_double;
    GameAniEventObject npc;
    Bound<engine::ImageView> levels_token;
    Bound<engine::ImageView> goods_token;
    GameObject gift_line;
    Bound<engine::Sprite> gift_box;
  };
  // A normal level shows cur with objective_text, a hard one shows cur_hard alone.
  struct LosePanel {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    Bound<engine::ImageView> close;
    Bound<engine::ImageView> objective;
    Bound<engine::Text> cur;
    Bound<engine::Text> objective_text;
    Bound<engine::Text> cur_hard;
    Bound<engine::ImageView> condition;
    Bound<engine::Button> replay;
    Bound<engine::Button> promote;
    Bound<engine::Button> prop;
    Bound<engine::Button> back;
    GameAniEventObject npc;
    GameAniEventObject energy_lost;
    Bound<engine::ImageView> tips;
  };

  void InitWinPanel(engine::Node* root);
  void BindWinControls();
  void RefreshResultSuccess();
  void EnterBonusLines();
  float EnterWinnings();
  void EndIncomeCount();
  void EnterActivityTokens(float delay);
  void EnterGiftLine();
  void EnterWinButtons();
  void EnterDelayedOffer();
  // Covers continue, double and the close image together, so a press on one shuts off the others.
  void EnableWinControls(bool enabled);
  void CentreOnWinPanel(GameObject& button);
  void DoubleReward();
  void OnVideoResult(EAdResultCode result);
  void ShowDoubledIncome();
  void EndDoubleOffer();
  void Continue();
  void SuccessBack();
  void CollectOfferDeclined();

  void InitLosePanel(engine::Node* root);
  void BindLoseControls();
  // For the buttons that play a click effect before the panel leaves.
  void BindLoseChoice(engine::Button* button, engine::Callback then);
  void RefreshResultFaild();
  void RefreshLostObjective(bool hard);
  void RefreshTip(EStringId tip);
  void EnterLoseButtons();
  void RecordFailure();

  Winnings winnings_;
  WinPanel win_;
  LosePanel lose_;
};
