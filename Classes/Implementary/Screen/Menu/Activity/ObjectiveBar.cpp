/*
 * Draws an event's progress onto widgets looked up by name under one root node. Fill sets the bar,
 * moves the marker and the first two boxes to their ratios and hides the tip; FillForLevels builds
 * on it and then shows or hides those two boxes. The object holds just the root pointer, so a copy
 * acts on the same widgets.
 */
#include "Classes/Implementary/Screen/Menu/Activity/ObjectiveBar.h"

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Screen/ERewardTipsPosType.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventWidgets.h"
#include "Engine/UI/LoadingBar.h"

using namespace engine;

void ObjectiveBar::Fill(ActivityInfo& event) const {
  const auto bar = ViewLogic::GetChild<LoadingBar>(root_, "Image_progress/LoadingBar_progress");
  if (!bar) return;
  // Marker and boxes are placed in the root's space, so the bar's origin is converted to it
  // through world space. With left at 20 and a width of 400, a ratio of 0.25 gives x = 120.
  const float left = root_->ConvertToNodeSpace(bar->ConvertToWorldSpace({0, 0})).x;
  bar->set_percent(event.GetProgressPercent());
  ViewLogic::GetChild(root_, "Image_cur")->set_position_x(left + bar->width() * event.GetProgressRatio());
  ViewLogic::SetChildText(root_, "Image_cur/Text_cur", std::to_string(event.cur_progress()));

  // The last box stays where the layout has it.
  for (const auto& [stage, ratio] : {std::pair{0, event.GetReward1Ratio()}, {1, event.GetReward2Ratio()}}) {
    box(stage)->set_position_x(left + bar->width() * ratio);
    label(stage)->set_position_x(box(stage)->position_x());
  }
  for (int stage = 0; stage < kStages; ++stage) {
    ViewLogic::SetChildText(label(stage), "Text_limit", std::to_string(event.static_activity().objective(stage)));
  }
  tip().Hide();
}

void ObjectiveBar::ListenToBoxes(ActivityInfo& event) const {
  for (int stage = 0; stage < kStages; ++stage) {
    // The listener keeps its own copy of the bar, so this object may be a temporary, but it refers
    // to the event, which must outlive the listener.
    ViewLogic::AddTouchListener(box(stage), [bar = *this, &event, stage] { bar.ToggleTip(event, stage); });
  }
}

void ObjectiveBar::FillForLevels(ActivityInfo& event, bool with_tips) const {
  Fill(event);
  if (with_tips) ListenToBoxes(event);
  // The last box and label are left out, so their visibility stays as it was.
  for (int stage = 0; stage < kStages - 1; ++stage) {
    box(stage).SetVisible(event.CanRewardShow(stage));
    label(stage).SetVisible(event.CanRewardShow(stage));
  }
}

Bound<ImageView> ObjectiveBar::box(int stage) const {
  return ViewLogic::GetNumberedChild<ImageView>(root_, "Image_reward", stage + 1);
}

Bound<Node> ObjectiveBar::label(int stage) const {
  return ViewLogic::GetNumberedChild(root_, "Image_limit", stage + 1);
}

Bound<Node> ObjectiveBar::tip() const { return ViewLogic::GetChild(root_, "Node_info"); }

void ObjectiveBar::ToggleTip(ActivityInfo& event, int stage) const {
  const auto placement = stage == kStages - 1 ? ERewardTipsPosType::kLeft : ERewardTipsPosType::kCenter;
  event_widgets::ToggleRewardTip(event, tip(), stage, stage, {box(stage)->position_x(), tip()->position_y()},
                                 placement);
}
