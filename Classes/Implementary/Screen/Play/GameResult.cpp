/*
 * Holds what the win and lose panels have in common: it binds both view trees, fills their fixed
 * texts, wires their controls and routes the back key. InitView comes first, since later steps
 * work on the nodes it binds into win_ and lose_. RefreshData hides both panels until one is
 * entered, and Close stops actions still running on the win panel.
 */
#include "Classes/Implementary/Screen/Play/GameResult.h"

#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

void GameResult::InitView(Node* root) {
  VerifyRoot(root, "GameResult");
  InitWinPanel(root);
  InitLosePanel(root);
}

void GameResult::RefreshTexts() {
  SetText(win_.bg, "Image_title", "Text_title", EStringId::kLevelWon);
  SetText(win_.btn_continue.node(), "Text_words", EStringId::kContinue, true);
  SetText(win_.btn_double.node(), "Text_words", EStringId::kDoubleCoins, true, true);
  SetText(win_.exp, "Image_icon", "Text_exp", EStringId::kExp);
  SetText(win_.combo_line.node(), "Text_words", EStringId::kCombo);

  SetText(lose_.bg, "Image_title", "Text_title", EStringId::kLevelLost);
  SetText(lose_.bg, "Image_info", "Text_words", EStringId::kObjective);
  SetText(lose_.replay, "Text_words", EStringId::kRetry, true);
  SetText(lose_.promote, "Text_words", EStringId::kGoUpgrade, true);
  SetText(lose_.prop, "Text_words", EStringId::kUseBooster, true);
  SetText(lose_.back, "Text_words", EStringId::kBack, true);
}

// Without a current map the coin icon keeps its present image.
void GameResult::RefreshData() {
  hide_result_success();
  hide_result_faild();
  if (const MapInfo* map = User().GetMapList().GetCurMap()) {
    RefreshImageRes(GetChild<ImageView>(win_.income, "Image_icon"), map->GetMapCoinIcon());
  }
}

void GameResult::Open() {
  BindWinControls();
  BindLoseControls();
}

void GameResult::Close() {
  // The list type is spelled out because these Bound members wrap different node types.
  for (Node* node : std::initializer_list<Node*>{win_.income_value, win_.double_value, win_.double_burst, win_.gift_box,
                                                 win_.back}) {
    if (node) node->StopAllActions();
  }
  for (GameObject* object :
       {&win_.prop_line, &win_.combo_line, &win_.gift_line, &win_.btn_double, &win_.btn_continue}) {
    object->StopAll();
  }
}

void GameResult::Dispose() {
  win_.npc.Clear();
  lose_.npc.Clear();
}

// On a loss with a booster advised, promote and back are both hidden, so the close image takes the
// press. The answer is read after the press and tells whether a panel still shows at that point.
bool GameResult::OnBackKeyPressed() {
  if (is_show_result_success()) {
    Bound<Widget>(win_.btn_continue.widget_node())->Press();
  } else if (is_show_result_faild()) {
    // Where neither button shows, the close image is the way back.
    if (!lose_.promote->Press() && !lose_.back->Press()) lose_.close->Press();
  }
  return IsShowResult();
}
