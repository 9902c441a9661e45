#pragma once

#include <string>

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/ViewLogic.h"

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
  void EnterResultSuccess();
  void EnterResultFaild();
  // False, and `then` is dropped, while the panel is still easing in.
  bool ExitResultSuccess(engine::Callback then);
  bool ExitResultFaild(engine::Callback then);
  bool is_show_result_success() const { return win_.panel.visible(); }
  bool is_show_result_faild() const { return lose_.panel.visible(); }
  bool IsShowResult() const { return is_show_result_success() || is_show_result_faild(); }

  // The ways out of a loss; the HUD's retry sheet takes them too.
  void Promote();
  void Replay();
  void FailedBack();

  // Counts the number in `text` up by `rate` of the target every `rate` seconds.
  static void CountIncome(engine::Text* text, int target, engine::Callback done, float rate);

 private:
  struct Winnings {
    bool key = false;
    bool exp = false;
    std::string exp_text;
  };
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
    Bound<engine::ParticleSystem> double_burst;
    Bound<engine::ImageView> star;
    Bound<engine::ImageView> exp;
    GameObject btn_continue;
    GameObject btn_double;
    GameAniEventObject npc;
    Bound<engine::ImageView> levels_token;
    Bound<engine::ImageView> goods_token;
    GameObject gift_line;
    Bound<engine::Sprite> gift_box;
  };
  struct LosePanel {
    Bound<engine::Panel> panel;
    Bound<engine::ImageView> bg;
    Bound<engine::ImageView> close;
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
