/*
 * Specialises the goods quit warning for the rank event by overriding its setup and its refresh.
 */
#pragma once

#include "Classes/Implementary/Screen/Menu/Activity/GoodsQuitWarningView.h"

// The rank event's quit warning.
class RankActivityGameView : public GoodsQuitWarningView {
 public:
  using GoodsQuitWarningView::GoodsQuitWarningView;

  void InitView(engine::Node* root) override;
  void RefreshQuit() override;
};
