#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/QuitWarningView.h"

// The quit warning of the two events for which a level gathers things: it shows how many would be lost.
class GoodsQuitWarningView : public QuitWarningView {
 public:
  using QuitWarningView::QuitWarningView;

  void RefreshTexts() override;

 protected:
  // Does nothing without an event. With `own_size` the picture is not fitted to its widget.
  void ShowGathered(ActivityInfo* event, bool own_size);

 private:
  void Quit(const engine::Callback& quit) override;
};
