#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Engine/Input/Touch.h"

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
  const std::vector<engine::Widget*>& cards() const { return cards_; }

 private:
  engine::Widget* AddCard(EResId picture);
  void AddMapCard(MapInfo* map);
  void GoToMap(MapInfo* map, bool show_task);
  void ClickOnce();
  void OnDrag(engine::ETouchPhase phase, const engine::Touch& touch);
  void EndDrag();
  // Whatever disabled a card's title or picture, the next touch that begins or ends on the row wakes it again.
  void EnableCards() const;
  void Slide();

  Bound<engine::ScrollView> scroll_;
  Bound<engine::Panel> card_template_;
  std::vector<engine::Widget*> cards_;
  engine::InputListener* drag_listener_ = nullptr;
  // Where the card in the middle stands, and its neighbour on the left.
  engine::Vec2 middle_{};
  engine::Vec2 side_{};
  float spacing_ = 0;
  float drag_ = 0;
  float offset_ = 0;
  int cur_index_ = 0;
  int target_index_ = 0;
  // The cards follow the finger, so a drag ends on the card it began on; that is no tap.
  bool dragged_ = false;
  bool going_ = false;
  // The engine's hand-off in which a card last clicked.
  std::uint64_t clicked_in_ = 0;
};
