/*
 * Ties the shared gathering warning to one event by choosing the layout and the event to show.
 */
#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/GoodsQuitWarningView.h"

// The goods event's quit warning.
class GoodsActivityGameView : public GoodsQuitWarningView {
 public:
  using GoodsQuitWarningView::GoodsQuitWarningView;

  void InitView(engine::Node* root) override;
  void RefreshQuit() override;
};
