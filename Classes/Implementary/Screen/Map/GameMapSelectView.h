#pragma once

#include <vector>

#include "Classes/Implementary/Screen/ViewLogic.h"

class MapInfo;

// The world screen: a row of cards, one for each main map and one for the maps to come. The player drags the row a card
// at a time and taps a card to travel there.
class GameMapSelectView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshData() override;
  void Open() override;
  void Close() override;

  // Places the cards: the further from the middle, the smaller and higher.
  virtual void RefreshView();
  void AddMapComingView();

  int cur_index() const { return cur_index_; }

 private:
  int cur_index_ = 0;
};
