#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/QuitWarningView.h"

// The levels event's quit warning: giving up an event level sets the run back to 0.
class LevelsActivityGameView : public QuitWarningView {
 public:
  using QuitWarningView::QuitWarningView;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshQuit() override;

  // The reward tip of the warning's objective bar.
  void show_node_quit_reward() const;
  void hide_node_quit_reward() const;
  bool is_show_node_quit_reward() const;

 private:
  void Quit(const engine::Callback& quit) override;
};
