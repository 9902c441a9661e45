#pragma once

#include "Classes/Implementary/Screen/ViewLogic.h"

// An event's progress towards three objectives: a bar with a marker, a reward box and a label for each objective,
// and a tip that lists a box's reward. The levels and the goods events show it.
class ObjectiveBar {
 public:
  static constexpr int kStages = 3;

  // `root` holds the widgets.
  explicit ObjectiveBar(engine::Node* root) : root_(root) {}

  // Also hides the tip.
  void Fill(ActivityInfo& event) const;
  // A tap on a box toggles its tip.
  void ListenToBoxes(ActivityInfo& event) const;
  // As the levels event shows it: the objectives that the run has left behind are gone.
  void FillForLevels(ActivityInfo& event, bool with_tips) const;

  // Stages count from 0.
  Bound<engine::ImageView> box(int stage) const;
  Bound<engine::Node> label(int stage) const;
  Bound<engine::Node> tip() const;

 private:
  void ToggleTip(ActivityInfo& event, int stage) const;

  engine::Node* root_;
};
