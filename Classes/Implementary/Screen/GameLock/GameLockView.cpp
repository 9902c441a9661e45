/*
 * Sets up the lock overlay, with both locks hidden at first, and reports touches to the current
 * screen. InitView has to bind the widgets before the other methods use them. Open adds the touch
 * listener and Close takes it away again, so touches are reported between the two.
 */
#include "Classes/Implementary/Screen/GameLock/GameLockView.h"

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Input/InputListener.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// In debug builds the UI lock shows as a red tint.
constexpr Color kDebugLockTint = {255, 0, 0, 60};
// The spinner turns once in this long (seconds).
constexpr float kSpinnerTurnSeconds = 5;
constexpr float kFullTurn = 360;  // degrees

}  // namespace

void GameLockView::InitView(Node* root) {
  VerifyRoot(root, "GameLockView");
  Bind(panel_lock_, root, "Panel_lock").Hide();
  Bind(panel_touch_, root, "Panel_touch");
  if (User().is_debug()) {
    panel_lock_->set_background_color(kDebugLockTint);
  } else {
    panel_lock_->HideBackground();
  }
  Bind(panel_purchase_lock_, root, "Panel_purchase_lock").Hide();
  Bind(img_loading_, panel_purchase_lock_, "Image_loading");
  Bind(text_loading_tips_, panel_purchase_lock_, "Text_tips").Hide();
}

void GameLockView::Open() {
  if (!panel_touch_) return;
  InputListener* listener = InputListener::Create();
  // Lets the touch go on to the views below, as this layer only listens.
  listener->swallows_touches = false;
  listener->on_touch_began = [](const Touch& touch) {
    if (GameScreen* screen = current_scene_world()) screen->TouchScreen(touch.location);
    return true;
  };
  panel_touch_->AddListener(listener);
}

// Empties the whole list of listeners, so repeated calls to Open are undone by one Close.
void GameLockView::Close() {
  while (!panel_touch_->listeners().empty()) panel_touch_->RemoveListener(panel_touch_->listeners().back().get());
}

void GameLockView::EnterPruchaseLock(EStringId tips) {
  show_game_purchase_lock();
  // Otherwise a second call would add another rotation to the running one and the spinner would
  // turn faster.
  img_loading_->StopAllActions();
  img_loading_->RunAction(act::Forever(act::RotateBy(kSpinnerTurnSeconds, kFullTurn)));
  // Hides a text that an earlier call may have left.
  if (tips == EStringId::kNone) return hide_text_loading_tips();
  show_text_loading_tips();
  text_loading_tips_->set_text(GameStringTbl::SharedGameStringTbl().str(tips));
}
