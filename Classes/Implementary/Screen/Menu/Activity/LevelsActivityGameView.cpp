/*
 * Warns that quitting a level costs the progress of the levels event, shown on an objective bar.
 * The bar is a wrapper built anew over the same widget at each use, so the view keeps no copy of
 * its state and the tip methods act on what RefreshQuit filled.
 */
#include "Classes/Implementary/Screen/Menu/Activity/LevelsActivityGameView.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Screen/Menu/Activity/ObjectiveBar.h"

void LevelsActivityGameView::InitView(engine::Node* root) { InitWarning(root, "LevelsActivityGameView"); }

void LevelsActivityGameView::RefreshTexts() {
  SetWarningTexts("Image_title/Text_title", EStringId::kStreakAtStake, EStringId::kLevelsEventQuitWarning);
}

void LevelsActivityGameView::RefreshQuit() {
  if (ActivityInfo* event = User().GetActivityList().GetProgressLevelsActivity()) {
    ObjectiveBar(quit_.Find("Image_reward")).FillForLevels(*event, true);
  }
}

// The progress is given up before the panel exits, so the callback sees the event after the loss.
// Without an event the quit still goes through.
void LevelsActivityGameView::Quit(const engine::Callback& quit) {
  if (ActivityInfo* event = User().GetActivityList().GetProgressLevelsActivity()) event->GiveUpProgress();
  ExitQuit(quit);
}

void LevelsActivityGameView::show_node_quit_reward() const { ObjectiveBar(quit_.Find("Image_reward")).tip().Show(); }
void LevelsActivityGameView::hide_node_quit_reward() const { ObjectiveBar(quit_.Find("Image_reward")).tip().Hide(); }
bool LevelsActivityGameView::is_show_node_quit_reward() const {
  return ObjectiveBar(quit_.Find("Image_reward")).tip().visible();
}
