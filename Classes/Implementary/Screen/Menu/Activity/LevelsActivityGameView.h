#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/QuitWarningView.h"

// The levels event's quit warning: giving up an event level sets the run back to 0.
class LevelsActivityGameView : public QuitWarningView {
 public:
  using QuitWarningView::QuitWarningView;

  void InitView(engine::Node* root) override { InitWarning(root, "LevelsActivityGameView"); }
  void RefreshTexts() override;
  void RefreshQuit() override;

 private:
  void Quit(const engine::Callback& quit) override;
};
