#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// The base of the play screen's content layers.
class GameView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void Close() override;
  // Enters the view again in place.
  virtual void Reset();
};
